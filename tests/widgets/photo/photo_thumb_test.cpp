/*
 * Checks the small square picture made from a photo's name: which file it picks, at what size it
 * decodes it, and what it shows when there is nothing to read. A test writes files into the
 * folder, lets showThumb wait for the load to end, and then compares state, source path and drawn
 * colour. Thumbnail and full picture get different colours, so the colour on screen tells which of
 * them was read.
 */
#include "models/photo_file_name.h"
#include "photo_files.h"
#include "support/settle.h"
#include "support/test_pictures.h"
#include "widget_fixture.h"
#include "widgets/photo/photo_thumb.h"
#include "widgets/photo/picture_loader.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PhotoThumbTest : public test::WidgetTest
{
protected:
    // Returns once loading is over, whether the picture is shown or unreadable; the test has to
    // check which. EXPECT is used because gtest's ASSERT cannot stand in a function that returns a
    // value.
    PhotoThumb *showThumb(const QString &name, int version = 0)
    {
        auto *thumb = show(new PhotoThumb(m_folder.path(), name, 40, 8, version));
        EXPECT_TRUE(test::settleUntil([thumb] { return thumb->state() != PhotoThumb::State::loading; }));
        test::settleEvents();
        return thumb;
    }

    test::PhotoFolder m_folder;
};

TEST_F(PhotoThumbTest, PrefersTheThumbnailFileAndDecodesAtThreeTimesItsSide)
{
    const QString name = m_folder.write({800, 600}, Qt::red);
    m_folder.writeAs(thumbFileName(name), {400, 300}, Qt::blue);
    auto *thumb = showThumb(name);
    EXPECT_EQ(thumb->sourcePath(), QDir(m_folder.path()).filePath(thumbFileName(name)));
    EXPECT_EQ(thumb->state(), PhotoThumb::State::shown);
    // Side 40 gives a width of 120, and 300 × 120 / 400 gives the height of 90.
    EXPECT_EQ(thumb->picture().size(), QSize(120, 90));
    EXPECT_GT(colorAt(thumb, {20, 20}).blue(), 200) << "the thumbnail's colour, cropped to fill";
}

TEST_F(PhotoThumbTest, WithoutAThumbnailShowsTheFullPicture)
{
    const QString name = m_folder.write({300, 300}, Qt::green);
    auto *thumb = showThumb(name);
    EXPECT_EQ(thumb->sourcePath(), QDir(m_folder.path()).filePath(name));
    EXPECT_GT(colorAt(thumb, {20, 20}).green(), 200);
}

TEST_F(PhotoThumbTest, AMissingFileShowsTheImageIconOnTheNeutralFill)
{
    // The name has the proper form of a UUID with .jpg, so it is the file that is missing, not the
    // name that is refused.
    auto *thumb = showThumb(u"3f1c2d4e-5a6b-4c7d-8e9f-0a1b2c3d4e5f.jpg"_s);
    EXPECT_EQ(thumb->state(), PhotoThumb::State::unreadable);
    EXPECT_EQ(colorAt(thumb, {20, 5}), lightTheme().velto.chipFill);
    // The icon is 20 pixels square in the middle, in the muted ink.
    int inked = 0;
    // Walks the icon's width, 10 to 29, along one row through its middle. Smoothed lines do not
    // reach the exact ink, hence a distance and not equality.
    for (int x = 10; x < 30; ++x)
        inked += test::colorDistance(colorAt(thumb, {x + 0.5, 20.5}), lightTheme().velto.inkMuted) < 40 ? 1 : 0;
    EXPECT_GT(inked, 2);
    EXPECT_EQ(colorAt(thumb, {8.5, 20.5}), lightTheme().velto.chipFill) << "nothing beyond the icon";
}

TEST_F(PhotoThumbTest, ADrawingUnderAPhotosNameShowsAsUnreadable)
{
    QImage green(120, 120, QImage::Format_RGB32);
    green.fill(Qt::green);
    struct Case {
        const char *what;
        QByteArray bytes;
        PhotoThumb::State state;
    };
    const Case cases[] = {
        {"a JPEG", test::encoded(green, "jpeg"), PhotoThumb::State::shown},
        {"an SVG", test::kRedSvg, PhotoThumb::State::unreadable},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        // Both cases get a new name ending in .jpg, so nothing but the content can tell the
        // drawing from the photo.
        auto *thumb = showThumb(m_folder.writeBytes(each.bytes));
        EXPECT_EQ(thumb->state(), each.state);
        EXPECT_EQ(thumb->picture().isNull(), each.state == PhotoThumb::State::unreadable);
        delete thumb;
    }
}

TEST_F(PhotoThumbTest, ANameNotOfTheProgramsFormIsNeverRead)
{
    // A picture that exists under a name that leaves the photo folder.
    test::PhotoFolder elsewhere;
    // The three names below climb out with "../", give an absolute path, and stay inside the
    // folder without being a UUID. The first two lead to a file that does exist, so a thumb that
    // followed them would show red.
    const QString outside = elsewhere.write({100, 100}, Qt::red);
    for (const QString &name : {u"../"_s + QDir(elsewhere.path()).dirName() + u'/' + outside,
                                QDir(elsewhere.path()).filePath(outside), u"photo.jpg"_s}) {
        auto *thumb = showThumb(name);
        EXPECT_EQ(thumb->state(), PhotoThumb::State::unreadable) << name.toStdString();
        // An empty path means that no file was chosen at all, which goes further than a file that
        // failed to load.
        EXPECT_TRUE(thumb->sourcePath().isEmpty()) << name.toStdString();
        delete thumb;
    }
}

TEST_F(PhotoThumbTest, ANewVersionLoadsThePictureAgain)
{
    const QString name = m_folder.write({300, 300}, Qt::red);
    auto *thumb = showThumb(name, 3);
    EXPECT_GT(colorAt(thumb, {20, 20}).red(), 200);
    // The photo's name stays the same although a thumbnail now exists; the new version is what
    // makes the thumb look again.
    m_folder.writeAs(thumbFileName(name), {300, 300}, Qt::blue);
    thumb->setVersion(4);
    EXPECT_EQ(thumb->state(), PhotoThumb::State::shown) << "the old picture stays meanwhile";
    // The state is "shown" throughout, so the wait has to be for the new colour.
    ASSERT_TRUE(test::settleUntil([thumb] { return qBlue(thumb->picture().pixel(10, 10)) > 200; }));
    // The choice between thumbnail and full picture is made again too, not just the decode.
    EXPECT_EQ(thumb->sourcePath(), QDir(m_folder.path()).filePath(thumbFileName(name)));
}

} // namespace
} // namespace velto
