/*
 * Drives the background settings page with taps, a scripted picture picker and hand-made input
 * events, then checks the providers' state, the files in the photo folder and the texts on the
 * page. The page tests share a fixture that writes a source picture first; a test opens the page,
 * picks, and then reads the stored file name. Files are stored and deleted in the background, so
 * those checks wait with settleUntil. The tests at the end need no page: they call the gesture
 * arithmetic and the sample month's cell lookup directly.
 */
#include "providers/data/data_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/settings/background_preview.h"
#include "screens/settings/calendar_background_settings_body.h"
#include "screens/settings/mini_month.h"
#include "services/prefs/preference_store.h"
#include "settings_fixture.h"
#include "support/gui/render_look.h"
#include "support/gui/scripted_picker.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/wait_for_task.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/photo/calendar_photo_layer.h"
#include "widgets/slider/value_slider.h"
#include "widgets/text_view.h"

#include <QDir>
#include <QFile>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class CalendarBackgroundPage : public test::PictureSettingsTest
{
protected:
    void SetUp() override { writePicture(u"camera.jpg"_s, {640, 480}); }

    CalendarBackgroundSettingsBody *openPage() { return openBody<CalendarBackgroundSettingsBody>(); }

    // Reads the provider anew at every call, so the waiting lambdas see changes; a kept copy such
    // as now or first stays as it was.
    [[nodiscard]] CalendarBackground background() const { return container().read(calendarBackgroundProvider); }
    // Taps the pick button and waits until the picture is stored.
    void pick(const QString &key, const std::function<bool()> &stored)
    {
        // The tap is what asks the picker, so its answer has to be in place before it.
        m_picker->next = {m_picture};
        tap(key);
        // A failed ASSERT returns from pick() alone, not from the calling test, which is why some
        // callers check HasFatalFailure() before they dereference the file name.
        ASSERT_TRUE(settleUntil(stored));
        settle();
    }
};

TEST_F(CalendarBackgroundPage, ANewPictureIsStoredAndTheOldFileGoesWhileDimAndBlurStay)
{
    auto *page = openPage();
    EXPECT_TRUE(has(u"cal-bg-empty"_s));
    EXPECT_FALSE(has(u"cal-bg-remove"_s));
    // Waits for the name and for the end of the work, so that the next tap does not meet a busy
    // page.
    pick(u"cal-bg-pick"_s, [&] { return background().fileName.has_value() && !page->isBusy(); });
    const QString first = *background().fileName;
    EXPECT_TRUE(QRegularExpression(u"^cal_bg_[0-9]{16}\\.jpg$"_s).match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(inFolder(first));
    EXPECT_TRUE(has(u"cal-bg-preview"_s));
    EXPECT_TRUE(has(u"cal-bg-remove"_s));

    // All four values are moved off their defaults, so the next pick shows which of them survive:
    // dim 0.6 and blur stay, zoom 2.0 goes back to 1.0 and alignX 0.5 to 0.0.
    container()
        .notifier(calendarBackgroundProvider)
        .update(background().copyWith({.dim = 0.6, .blur = true, .zoom = 2.0, .alignX = 0.5}));
    // A name is already set from the first pick, so the wait compares with that name instead of
    // asking for any.
    pick(u"cal-bg-pick"_s, [&] { return background().fileName != first && !page->isBusy(); });
    const CalendarBackground now = background();
    EXPECT_DOUBLE_EQ(now.dim, 0.6);
    EXPECT_TRUE(now.blur);
    EXPECT_DOUBLE_EQ(now.zoom, 1.0);
    EXPECT_DOUBLE_EQ(now.alignX, 0.0);
    EXPECT_TRUE(settleUntil([&] { return !inFolder(first); })) << "the replaced file is deleted";

    const QString second = *now.fileName;
    tap(u"cal-bg-remove"_s);
    EXPECT_EQ(background(), CalendarBackground{}) << "dim back to 35 % and blur off as well";
    EXPECT_TRUE(settleUntil([&] { return !inFolder(second); }));
    // The provider's state would not show whether the key left the store, so a store made here is
    // asked for it directly.
    const PreferenceStore store;
    EXPECT_TRUE(test::waitForTask(store.getString(u"cal_bg_file"_s)).isAbsent());
}

TEST_F(CalendarBackgroundPage, ACancelledOrFailedPickChangesNothing)
{
    openPage();
    // An empty list is a picker closed without a choice: the setting stays and no message appears,
    // unlike the failure below.
    m_picker->next = {};
    tap(u"cal-bg-pick"_s);
    EXPECT_EQ(background(), CalendarBackground{});
    EXPECT_EQ(messageText(), QString());

    m_picker->fails = true;
    tap(u"cal-bg-pick"_s);
    EXPECT_EQ(background(), CalendarBackground{});
    EXPECT_EQ(messageText(), u"사진을 불러오지 못했어요."_s);
    EXPECT_TRUE(find(u"cal-bg-pick"_s)->isEnabled()) << "no longer busy";
}

// A picture's setting that the store cannot keep (a full disk, a broken file) leaves the picture
// the stored setting names: the new file goes, the old one stays, and the page says so.
TEST_F(CalendarBackgroundPage, APictureWhoseSettingIsNotStoredGoesAndTheOldOneStays)
{
    auto *page = openPage();
    // A folder where the preference file should be: every write of it fails.
    const QString preferences = m_data.filePath(u"preferences.json"_s);
    // Lists by prefix, so that a new file left behind under a name the test never learns would
    // still be found.
    const auto picturesNamed = [&](const QString &prefix) {
        return QDir(photoFolder()).entryList({prefix + u"*"_s}, QDir::Files | QDir::Hidden);
    };
    // One run of the steps per picture setting. The name is a function because it is read before
    // and after the failed pick.
    struct Case {
        const char *name;
        QString mode; // the segment that shows the editor, if any
        QString pick;
        QString prefix;
        std::function<std::optional<QString>()> named;
    };
    const Case cases[] = {
        {"the calendar's picture", {}, u"cal-bg-pick"_s, u"cal_bg_"_s, [&] { return background().fileName; }},
        {"the desktop widget's own picture", u"wphoto-desktop-own"_s, u"wphoto-desktop-pick"_s, u"wphoto_desktop_"_s,
         [&] { return container().read(widgetPhotosProvider).of(WidgetKind::desktop).own.fileName; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.mode.isEmpty())
            tap(c.mode);
        pick(c.pick, [&] { return c.named().has_value() && !page->isBusy(); });
        ASSERT_FALSE(HasFatalFailure());
        const QString first = *c.named();

        // Removing a file that does not exist returns false, so this line also proves that the
        // first pick reached the disk.
        ASSERT_TRUE(QFile::remove(preferences));
        ASSERT_TRUE(QDir().mkpath(preferences));
        m_picker->next = {m_picture};
        tap(c.pick);
        // The stored name is not expected to change this time, so the end of the work is what can
        // be waited for.
        ASSERT_TRUE(settleUntil([&] { return !page->isBusy(); }));
        EXPECT_EQ(messageText(), u"사진을 불러오지 못했어요."_s);
        EXPECT_EQ(c.named(), first) << "the page shows what is stored";
        EXPECT_TRUE(settleUntil([&] { return picturesNamed(c.prefix) == QStringList{first}; }))
            << "the old file stays and the new one goes";
        // Frees the path again: the next case needs a first pick that can be written.
        ASSERT_TRUE(QDir(preferences).removeRecursively());
    }

    // A removal that is not stored keeps the file the stored setting still names.
    const QString kept = *background().fileName;
    // The loop has just cleared this path, so the folder can be made without removing a file
    // first.
    ASSERT_TRUE(QDir().mkpath(preferences));
    tap(u"cal-bg-remove"_s);
    settle();
    // A failed removal has its own message, which says that the earlier setting returns at the
    // next start. That setting names the file, so the file has to outlive the removal.
    EXPECT_EQ(messageText(), u"설정을 저장하지 못했어요. 다시 켜면 이전 설정으로 돌아가요"_s);
    EXPECT_TRUE(inFolder(kept));
}

TEST_F(CalendarBackgroundPage, TheSlidersStoreEveryMovementAndShowPercents)
{
    auto *page = openPage();
    pick(u"cal-bg-pick"_s, [&] { return background().fileName.has_value() && !page->isBusy(); });
    EXPECT_EQ(find<TextView>(u"cal-bg-dim-value"_s)->text(), u"35%"_s);
    EXPECT_EQ(find<TextView>(u"cal-bg-zoom-value"_s)->text(), u"100%"_s);
    auto *dim = find<ValueSlider>(u"cal-bg-dim-slider"_s);
    // Goes to the slider's own maximum, so the test does not depend on the slider's units. That
    // end is a dim of 0.8, not full black.
    dim->setValue(dim->maximum());
    EXPECT_DOUBLE_EQ(background().dim, 0.8);
    EXPECT_EQ(find<TextView>(u"cal-bg-dim-value"_s)->text(), u"80%"_s);
    auto *zoom = find<ValueSlider>(u"cal-bg-zoom-slider"_s);
    // This slider counts in percent: 250 is stored as a zoom of 2.5.
    zoom->setValue(250);
    EXPECT_DOUBLE_EQ(background().zoom, 2.5);
    tap(u"cal-bg-blur"_s);
    EXPECT_TRUE(background().blur);
}

TEST_F(CalendarBackgroundPage, TrackpadZoomCtrlWheelAndKeysZoomThePreviewWithinTheSlidersRange)
{
    auto *page = openPage();
    pick(u"cal-bg-pick"_s, [&] { return background().fileName.has_value() && !page->isBusy(); });
    QWidget *preview = find(u"cal-bg-preview"_s);
    ASSERT_NE(preview, nullptr);
    const QPointF centre = QRectF(preview->rect()).center();
    // Sends the event straight to the preview, at its centre and with two fingers. The value of a
    // zoom gesture is the change since the last event, not the total.
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, centre, centre,
                                  preview->mapToGlobal(centre), value, {});
        QCoreApplication::sendEvent(preview, &event);
        settle();
    };
    gesture(Qt::BeginNativeGesture, 0);
    // Each step multiplies by one plus its value: 1.5 times 1.2 is 1.8, where adding the steps
    // would give 1.7.
    gesture(Qt::ZoomNativeGesture, 0.5);
    gesture(Qt::ZoomNativeGesture, 0.2);
    EXPECT_DOUBLE_EQ(background().zoom, 1.8) << "the steps of one pinch multiply";
    gesture(Qt::EndNativeGesture, 0);

    // Qt gives wheel angles in eighths of a degree, so 120 is the usual notch of 15 degrees.
    const auto wheel = [&](int eighths, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(centre, preview->mapToGlobal(centre), {}, {0, eighths}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(preview, &event);
        settle();
    };
    wheel(120, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(background().zoom, 1.8) << "the wheel alone scrolls the page";
    // One notch down divides by 1.1, from 1.8 to about 1.636.
    wheel(-120, Qt::ControlModifier);
    EXPECT_NEAR(background().zoom, 1.8 / 1.1, 1e-9);
    // Two halves make one step of 1.1 and lead back to 1.8. Counted as full steps they would give
    // 1.98, and dropped they would leave 1.636.
    wheel(60, Qt::ControlModifier);
    wheel(60, Qt::ControlModifier);
    EXPECT_NEAR(background().zoom, 1.8, 1e-9) << "a touchpad's half notches add up to one";

    preview->setFocus();
    // More presses than the range needs, so that the test sees the limit of 3.0 and not the size
    // of one step. The same goes for the way down to 1.0.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(preview, Qt::Key_Plus);
    // The label is read only after the page has settled; the state itself can be read right after
    // the keys.
    settle();
    EXPECT_DOUBLE_EQ(background().zoom, 3.0);
    EXPECT_EQ(find<TextView>(u"cal-bg-zoom-value"_s)->text(), u"300%"_s);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(preview, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(background().zoom, 1.0);
}

TEST_F(CalendarBackgroundPage, TheDesktopWidgetAsksForTheCalendarsPictureFirstOrTakesItsOwn)
{
    auto *page = openPage();
    EXPECT_FALSE(has(u"wphoto-month"_s));
    EXPECT_FALSE(has(u"wphoto-list"_s));
    tap(u"wphoto-desktop-same"_s);
    EXPECT_EQ(container().read(widgetPhotosProvider).of(WidgetKind::desktop).mode, WidgetPhotoMode::same);
    // The widget is to share a picture the calendar does not have yet, so a notice appears in
    // place of the empty box. It goes once the calendar's picture is picked below.
    EXPECT_TRUE(has(u"wphoto-desktop-notice"_s));
    EXPECT_FALSE(has(u"wphoto-desktop-empty"_s));
    pick(u"cal-bg-pick"_s, [&] { return background().fileName.has_value() && !page->isBusy(); });
    EXPECT_FALSE(has(u"wphoto-desktop-notice"_s));

    tap(u"wphoto-desktop-own"_s);
    EXPECT_TRUE(has(u"wphoto-desktop-empty"_s));
    pick(u"wphoto-desktop-pick"_s, [&] {
        return container().read(widgetPhotosProvider).of(WidgetKind::desktop).own.fileName.has_value() &&
               !page->isBusy();
    });
    ASSERT_FALSE(HasFatalFailure()) << "the widget's own picture was never stored";
    const QString own = *container().read(widgetPhotosProvider).of(WidgetKind::desktop).own.fileName;
    EXPECT_TRUE(own.startsWith(u"wphoto_desktop_"_s)) << own.toStdString();
    // Checks the background worked out for the widget as well as its stored setting: in own mode
    // it names the widget's picture although the calendar has one too.
    EXPECT_EQ(container().read(widgetBackgroundProvider(WidgetKind::desktop))->fileName, own);
    tap(u"wphoto-desktop-remove"_s);
    EXPECT_TRUE(settleUntil([&] { return !inFolder(own); }));
    EXPECT_TRUE(inFolder(*background().fileName)) << "the calendar's picture is the calendar's";
}

TEST_F(CalendarBackgroundPage, RendersOfThePictureOnThePageAndBehindTheCalendar)
{
    auto *page = openPage();
    pick(u"cal-bg-pick"_s, [&] { return background().fileName.has_value() && !page->isBusy(); });
    container().notifier(calendarBackgroundProvider).update(background().copyWith({.dim = 0.45, .zoom = 1.4}));
    for (const test::RenderLook &look : test::kRenderLooks) {
        show(new CalendarBackgroundSettingsBody(container()), look.size, themeFor(look));
        // The picture loads in the background: the render shows it at the size it ends at, not the
        // box before it or a picture for a size the page passed through.
        ASSERT_TRUE(settleUntil([&] {
            // Looked up again at every try, because the preview may not be there yet.
            const auto *layer =
                has(u"cal-bg-preview"_s) ? find(u"cal-bg-preview"_s)->findChild<CalendarPhotoLayer *>() : nullptr;
            return layer != nullptr && !layer->picture().isNull() && !layer->isLoading();
        }));
        render(u"settings-calendarBg-picture"_s + look.suffix());

        // Uses the same container as the page, so the calendar shows the picture, dim and zoom set
        // above.
        const CalendarScreen *calendar = show(new CalendarScreen(container()), look.size, themeFor(look));
        // The colours' pills come from the store as the picture does, and either can come first.
        ASSERT_TRUE(settleUntil([&] {
            const CalendarPhotoLayer *layer =
                calendar->grid() != nullptr ? calendar->grid()->backdrop()->layer() : nullptr;
            return layer != nullptr && !layer->picture().isNull() && !layer->isLoading() &&
                   container().read(themesProvider).hasValue();
        }));
        render(u"calendar-background-picture"_s + look.suffix());
    }
}

TEST(BackgroundGesture, DraggingFollowsThePointerAndZoomStaysInRange)
{
    // Input and expected result of one gesture. The zoom now and the zoom at its start are
    // separate, since a pinch reports its scale against the start while the stored zoom already
    // moves.
    struct Case {
        const char *name;
        CalendarBackground now;
        double startZoom; // the zoom when the gesture began
        QPointF moved;
        double scale;
        double alignX;
        double alignY;
        double zoom;
    };
    const QSizeF size(400, 328);
    // A drag to the right lowers alignX by the distance over half the width, divided by the zoom:
    // 50 over 200 is 0.25, and 0.125 at zoom 2. With a pinch, the zoom before scaling counts: 100
    // over 200 over 2 is 0.25, not 0.2. The drag of 400 down exceeds the height of 328 and stops
    // at -1. A pinch scales the start zoom, 1.2 times 2 to 2.4, and the result is kept between 1.0
    // and 3.0.
    const Case cases[] = {
        {"right by a quarter", {}, 1, {50, 0}, 1.0, -0.25, 0, 1.0},
        {"slower when zoomed in", {.zoom = 2}, 2, {50, 0}, 1.0, -0.125, 0, 2.0},
        {"down to the edge", {}, 1, {0, 400}, 1.0, 0, -1, 1.0},
        {"pinched out", {}, 1, {}, 1.5, 0, 0, 1.5},
        {"pinched from the zoom at the start", {.zoom = 1.8}, 1.2, {}, 2.0, 0, 0, 2.4},
        {"pinched and moved at once", {.zoom = 2}, 2, {100, 0}, 1.25, -0.25, 0, 2.5},
        {"a scale of 1 leaves the zoom", {.zoom = 2.2}, 1, {}, 1.0, 0, 0, 2.2},
        {"no further than 300 %", {.zoom = 2}, 2, {}, 2.0, 0, 0, 3.0},
        {"no smaller than 100 %", {}, 1, {}, 0.5, 0, 0, 1.0},
    };
    for (const Case &c : cases) {
        const CalendarBackground next = BackgroundPreview::afterGesture(c.now, size, c.moved, c.startZoom, c.scale);
        EXPECT_DOUBLE_EQ(next.alignX, c.alignX) << c.name;
        EXPECT_DOUBLE_EQ(next.alignY, c.alignY) << c.name;
        EXPECT_DOUBLE_EQ(next.zoom, c.zoom) << c.name;
    }
}

TEST(MiniMonthCells, OctoberStartsOnThursdayAndEndsInTheFifthRow)
{
    // Row and column count from 0 and the week starts on Sunday, so column 4 is Thursday. The day
    // is row times 7 plus column minus 3: 1 here, and 28 plus 6 minus 3 is 31 in the last check.
    // The cell before the first gives 0, which is no day.
    EXPECT_EQ(MiniMonth::dayAt(0, 4), 1);
    EXPECT_EQ(MiniMonth::dayAt(0, 3), 0);
    EXPECT_EQ(MiniMonth::dayAt(4, 6), 31);
}

} // namespace
} // namespace velto
