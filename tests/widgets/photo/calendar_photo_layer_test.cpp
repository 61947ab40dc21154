/*
 * Checks the photo behind the calendar, from the layer that loads and draws it up to the backdrop
 * that puts the layer in or takes it out. Pictures are written into a temporary folder and decoded
 * in the background, so a test sets a file, waits with settleUntil and then looks at the picture,
 * the theme of the content or the drawn pixels. Several tests look before waiting, to see what is
 * shown while a decode is still under way. The content is a label whose theme tells whether it
 * stands on a photo.
 */
#include "photo_files.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/photo/calendar_photo_layer.h"
#include "widgets/photo/on_photo.h"
#include "widgets/photo/photo_geometry.h"
#include "widgets/text_view.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PhotoLayerTest : public test::WidgetTest
{
protected:
    // Style and colour are given as pointers to members of the theme, not as values, so the label
    // itself holds no fixed colour.
    static TextView *label() { return new TextView(u"3월"_s, {&AppTextTheme::titleLarge, &AppColorScheme::onSurface}); }

    // Fixes the size before showing, as the picture is decoded for the size of its layer; the
    // placements expected below count on 200 × 100.
    template <typename T>
    T *showSized(T *widget)
    {
        widget->setFixedSize(200, 100);
        return show(widget);
    }

    // True as soon as there is any picture, an old one included. After a change of file a test has
    // to wait for the new colour or for isLoading instead.
    static bool waitForPicture(const CalendarPhotoLayer *layer)
    {
        return test::settleUntil([layer] { return !layer->picture().isNull(); });
    }

    // A new folder for each test, removed with the fixture.
    test::PhotoFolder m_folder;
};

TEST_F(PhotoLayerTest, DrawsThePictureUnderTheDimAndTheContentInThePhotoTheme)
{
    const QString path = QDir(m_folder.path()).filePath(m_folder.write({400, 200}, Qt::white));
    auto *text = label();
    // The picture is read from the path given separately; the name "x" in the background belongs
    // to no file here.
    auto *layer = showSized(new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0.5}, path, text));
    ASSERT_TRUE(waitForPicture(layer));
    test::settleEvents();
    ASSERT_NE(layer->findChild<QWidget *>(u"calendar-bg-photo"_s), nullptr);
    ASSERT_NE(layer->findChild<QWidget *>(u"calendar-bg-dim"_s), nullptr);
    // White under black at half: mid grey.
    EXPECT_NEAR(colorAt(layer, {190, 90}).red(), 127, 3);
    EXPECT_TRUE(OnPhoto::of(text));
    const AppTextStyle style = themeOf(text)->textTheme.titleLarge;
    EXPECT_EQ(style.color, QColor(Qt::white));
    ASSERT_EQ(style.shadows.size(), 1);
    // The first byte is the alpha: 0x8C is 140 of 255, a black of about 55 percent. In the same
    // way 0xC7 below is a white of about 78 percent.
    EXPECT_EQ(style.shadows[0].color, QColor::fromRgba(0x8C000000));
    EXPECT_EQ(themeOf(text)->velto.inkSoft, QColor::fromRgba(0xC7FFFFFF));
    // The photo form holds for what lies inside the layer, not for the layer itself.
    EXPECT_FALSE(OnPhoto::of(layer));
}

TEST_F(PhotoLayerTest, TheContentFollowsTheLookAroundItInItsPhotoForm)
{
    auto *text = label();
    // No file at all: the content gets its photo form without waiting for a picture.
    showSized(new CalendarPhotoLayer({.fileName = u"x"_s}, std::nullopt, text));
    // The theme is changed on the window, above the layer. The layer has to derive the photo form
    // anew: brightness and accent come from the dark theme, while the text stays white.
    setTheme(m_window.get(), darkTheme());
    EXPECT_EQ(themeOf(text)->brightness, Brightness::dark);
    EXPECT_EQ(themeOf(text)->colorScheme.onSurface, QColor(Qt::white));
    EXPECT_EQ(themeOf(text)->velto.accent, darkTheme().velto.accent);
}

TEST_F(PhotoLayerTest, AZoomOfTwoAtTheBottomRightKeepsThatCornerInPlace)
{
    const QString path = QDir(m_folder.path()).filePath(m_folder.write({400, 200}, Qt::black, Qt::white));
    auto *layer = showSized(
        new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0, .zoom = 2, .alignX = 1, .alignY = 1}, path, label()));
    ASSERT_TRUE(waitForPicture(layer));
    // The picture covers 200 × 100 exactly, and the zoom doubles it to 400 × 200. Aligned to the
    // right and bottom, all of the excess goes to the left and top: 200 - 400 = -200 and 100 - 200
    // = -100.
    EXPECT_EQ(layer->pictureRect(), QRectF(-200, -100, 400, 200));
    const QRectF plain = coverPlacement(layer->picture().size(), QRectF(layer->rect()), 1, 1);
    EXPECT_EQ(plain.bottomRight(), layer->pictureRect().bottomRight());
}

TEST_F(PhotoLayerTest, ANewPictureReplacesTheOldOnlyOnceLoaded)
{
    const QString red = QDir(m_folder.path()).filePath(m_folder.write({200, 100}, Qt::red));
    const QString blue = QDir(m_folder.path()).filePath(m_folder.write({200, 100}, Qt::blue));
    auto *layer = showSized(new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0}, red, label()));
    ASSERT_TRUE(waitForPicture(layer));
    layer->setFile(blue);
    // Read before any event is handled, so blue cannot have been delivered yet. Colours are
    // compared with a threshold because JPEG does not keep them exactly.
    EXPECT_GT(qRed(layer->picture().pixel(5, 5)), 200) << "the old picture meanwhile";
    ASSERT_TRUE(test::settleUntil([layer] { return qBlue(layer->picture().pixel(5, 5)) > 200; }));
    // A file that cannot be read: the veil over nothing.
    layer->setFile(QDir(m_folder.path()).filePath(u"gone.jpg"_s));
    // A failed load does clear the old picture, unlike one that is still running.
    ASSERT_TRUE(test::settleUntil([layer] { return layer->picture().isNull(); }));
}

TEST_F(PhotoLayerTest, APictureAskedForEarlierNeverReplacesALaterOne)
{
    const QString red = QDir(m_folder.path()).filePath(m_folder.write({200, 100}, Qt::red));
    const QString blue = QDir(m_folder.path()).filePath(m_folder.write({200, 100}, Qt::blue));
    auto *layer = showSized(new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0}, red, label()));
    ASSERT_TRUE(waitForPicture(layer));
    layer->setFile(blue);
    // The order under test exists only while blue is still on its way; had it arrived already, the
    // rest would prove nothing.
    ASSERT_TRUE(layer->isLoading());
    // Red is known already and comes back at once, while blue is still decoding.
    layer->setFile(red);
    EXPECT_FALSE(layer->isLoading());
    // Another layer's blue shares that decode and is handed it after the first.
    auto *other = showSized(new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0}, blue, label()));
    // Waiting for the second layer's blue makes sure the shared decode has been delivered, so red
    // is not found below merely because the look came too early.
    ASSERT_TRUE(waitForPicture(other));
    EXPECT_GT(qRed(layer->picture().pixel(5, 5)), 200) << "blue, asked for before red, came late and covered it";
    EXPECT_FALSE(layer->isLoading());
}

// The calendar's grid is made anew as the window crosses into the other layout; its picture is
// decoded again for the new size, which takes a while with the blur on.
TEST_F(PhotoLayerTest, ALayerMadeAnewShowsThePictureAtAnotherSizeUntilItsOwnIsIn)
{
    const QString path = QDir(m_folder.path()).filePath(m_folder.write({800, 400}, Qt::white));
    const CalendarBackground background{.fileName = u"x"_s, .dim = 0, .blur = true};
    auto *first = showSized(new CalendarPhotoLayer(background, path, label()));
    ASSERT_TRUE(waitForPicture(first));
    // A copy of a QImage shares its data and its cacheKey, so the picture can still be recognised
    // after its layer is deleted.
    const QImage earlier = first->picture();
    delete first;

    // Placed by hand and not through showSized, since it needs another size: 300 × 150 after 200 ×
    // 100.
    auto *next = new CalendarPhotoLayer(background, path, label(), 0, m_window.get());
    next->setGeometry(0, 0, 300, 150);
    next->show();
    // No events are handled between show and this check, so the decode for the new size cannot
    // have been delivered.
    ASSERT_TRUE(next->isLoading());
    EXPECT_EQ(next->picture().cacheKey(), earlier.cacheKey()) << "never bare meanwhile";
    ASSERT_TRUE(test::settleUntil([next] { return !next->isLoading(); }));
    EXPECT_NE(next->picture().cacheKey(), earlier.cacheKey()) << "then its own size";
}

TEST_F(PhotoLayerTest, TheBlurIsMadeOnceAndNotInPainting)
{
    const QString path = QDir(m_folder.path()).filePath(m_folder.write({400, 200}, Qt::black, Qt::white));
    auto *layer = showSized(new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0, .blur = true}, path, label()));
    ASSERT_TRUE(waitForPicture(layer));
    // The key changes when the image is replaced or altered, so an equal key at the end means that
    // nothing was blurred again.
    const qint64 made = layer->picture().cacheKey();
    // Three pixels into the black half a sharp picture would be nearly 0; only white spread by the
    // blur lifts it above 30.
    EXPECT_GT(qGray(layer->picture().pixel(layer->picture().width() / 2 - 3, 50)), 30) << "blurred across the edge";
    layer->update();
    test::settleEvents();
    layer->setBackground({.fileName = u"x"_s, .dim = 0.3, .blur = true, .alignX = 0.5});
    test::settleEvents();
    EXPECT_EQ(layer->picture().cacheKey(), made) << "dim and alignment need no new picture";
}

TEST_F(PhotoLayerTest, TextOnThePhotoCastsASoftShadow)
{
    // Over a white picture without a veil, only a shadow can darken the page around white text.
    const QString path = QDir(m_folder.path()).filePath(m_folder.write({400, 200}, Qt::white));
    auto *text = label();
    auto *layer = showSized(new CalendarPhotoLayer({.fileName = u"x"_s, .dim = 0}, path, text));
    ASSERT_TRUE(waitForPicture(layer));
    test::settleEvents();
    // This is the whole window as drawn, not the layer's picture, so the label's place is mapped
    // to the window before its pixels are read.
    const QImage drawn = picture();
    const QRect area(text->mapTo(m_window.get(), QPoint(0, 0)), text->size());
    int shaded = 0;
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            shaded += qGray(drawn.pixel(x, y)) < 235 ? 1 : 0;
    }
    EXPECT_GT(shaded, 20);
}

// Adds nothing of its own; it gives the backdrop's tests a suite name and the same helpers.
class BackdropTest : public PhotoLayerTest
{
};

TEST_F(BackdropTest, ShowsTheContentPlainlyUntilBothPictureAndFolderAreThere)
{
    auto *text = label();
    auto *backdrop = showSized(new CalendarBackdrop(text));
    EXPECT_EQ(backdrop->layer(), nullptr);
    EXPECT_FALSE(OnPhoto::of(text));
    EXPECT_EQ(themeOf(text)->colorScheme.onSurface, lightTheme().colorScheme.onSurface);

    const QString name = m_folder.write({200, 100}, Qt::red);
    // The name alone must not bring up a layer, as there is no folder yet to find it in. The layer
    // appears with the second of the two.
    backdrop->setBackground(CalendarBackground{.fileName = name, .dim = 0});
    EXPECT_EQ(backdrop->layer(), nullptr) << "the folder is still loading";
    backdrop->setPhotoFolder(m_folder.path());
    ASSERT_NE(backdrop->layer(), nullptr);
    EXPECT_TRUE(OnPhoto::of(text));
    // Qt hides a widget when its parent changes, so the content has to be shown again after each
    // move into or out of the layer.
    EXPECT_TRUE(text->isVisible());
    ASSERT_TRUE(waitForPicture(backdrop->layer()));

    backdrop->setBackground(std::nullopt);
    EXPECT_EQ(backdrop->layer(), nullptr);
    // A widget deletes its children, so the content must be taken out of the layer before the
    // layer goes.
    EXPECT_EQ(text->parentWidget(), backdrop) << "the same content, kept";
    EXPECT_FALSE(OnPhoto::of(text));
    EXPECT_TRUE(text->isVisible());
}

TEST_F(BackdropTest, ABackgroundNameNotOfTheProgramsFormIsNeverRead)
{
    test::PhotoFolder elsewhere;
    const QString outside = elsewhere.write({200, 100}, Qt::red);
    auto *backdrop = showSized(new CalendarBackdrop(label()));
    backdrop->setPhotoFolder(m_folder.path());
    // QDir::filePath returns an absolute name unchanged, so joining this one to the photo folder
    // would lead straight to the outside file.
    backdrop->setBackground(CalendarBackground{.fileName = QDir(elsewhere.path()).filePath(outside), .dim = 0.2});
    ASSERT_NE(backdrop->layer(), nullptr);
    test::settleEvents();
    EXPECT_TRUE(backdrop->layer()->picture().isNull());
    // A black veil of 0.2 leaves 0.8 of the page's red. The layer is there and dims, though it has
    // no picture.
    EXPECT_NEAR(colorAt(backdrop, {190, 90}).red(), lightTheme().scaffoldBackground.red() * 0.8, 3)
        << "the veil over no picture";
}

} // namespace
} // namespace velto
