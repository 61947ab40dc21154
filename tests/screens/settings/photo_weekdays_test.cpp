/*
 * Picks a picture through the settings page, shows the calendar in its narrow layout over it and
 * looks for the expected label colours in the pixels of the weekday row. One container serves the
 * settings page and both calendars, so the picture picked once is there in the light and the dark
 * round. The row may be grabbed only after picture and themes have loaded.
 */
#include "providers/data/data_providers.h"
#include "providers/look/calendar_background_providers.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/weekday_row.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/settings/calendar_background_settings_body.h"
#include "settings_fixture.h"
#include "support/gui/render_look.h"
#include "widgets/photo/calendar_backdrop.h"
#include "widgets/photo/calendar_photo_layer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The weekday names over the user's calendar picture in the narrow layout.
namespace velto {
namespace {

class PhotoWeekdays : public test::PictureSettingsTest
{
protected:
    void SetUp() override { writePicture(u"camera.jpg"_s, {640, 480}); }

    // Whether the column of the row shows a pixel of this colour: a label drawn in it. The label
    // stands on the dark edge of its halo over the picture, into which the thinnest strokes (목)
    // blend by a step or two.
    [[nodiscard]] static bool columnShows(const QImage &row, int column, const QColor &ink)
    {
        constexpr int kTolerance = 10;
        // Multiplying before dividing lets neighbouring columns share their edge, with no pixel
        // lost: in an image 799 wide, column 0 covers 0 to 113 and column 6 covers 684 to 798.
        const int from = row.width() * column / 7;
        const int to = row.width() * (column + 1) / 7;
        for (int y = 0; y < row.height(); ++y) {
            for (int x = from; x < to; ++x) {
                const QColor seen = row.pixelColor(x, y);
                // Each channel is compared on its own, so for white every one must be at least
                // 245; pixels that are not fully opaque never count.
                if (seen.alpha() == 255 && std::abs(seen.red() - ink.red()) <= kTolerance &&
                    std::abs(seen.green() - ink.green()) <= kTolerance &&
                    std::abs(seen.blue() - ink.blue()) <= kTolerance)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(PhotoWeekdays, BelowEightHundredPixelsTheyAreWhiteAndTheWeekendInTheSecondaryAccent)
{
    auto *page = openBody<CalendarBackgroundSettingsBody>();
    m_picker->next = {m_picture};
    tap(u"cal-bg-pick"_s);
    // A stored file name alone is not enough: the page must also have finished its work before the
    // calendar is opened.
    ASSERT_TRUE(settleUntil(
        [&] { return container().read(calendarBackgroundProvider).fileName.has_value() && !page->isBusy(); }));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // 799 is the widest window that still gets the narrow layout, confirmed by the isWide
        // check.
        const test::RenderLook look{{799, 800}, dark};
        const AppTheme theme = themeFor(look);
        const CalendarScreen *calendar = show(new CalendarScreen(container()), look.size, theme);
        ASSERT_FALSE(calendar->isWide());
        // The grid may not exist yet, so it is tested before its layer is asked for. Grabbing
        // before the picture is in would examine the labels without what they are meant to stand
        // on.
        ASSERT_TRUE(settleUntil([&] {
            const CalendarPhotoLayer *layer =
                calendar->grid() != nullptr ? calendar->grid()->backdrop()->layer() : nullptr;
            return layer != nullptr && !layer->picture().isNull() && !layer->isLoading() &&
                   container().read(themesProvider).hasValue();
        }));
        const QImage row = calendar->grid()->findChild<WeekdayRow *>()->grab().toImage();
        // The weekend stands at the two ends of the row, columns 0 and 6, and the working days
        // between them.
        for (const int column : {0, 6})
            EXPECT_TRUE(columnShows(row, column, theme.velto.secondaryAccent)) << "weekend column " << column;
        for (const int column : {1, 2, 3, 4, 5})
            EXPECT_TRUE(columnShows(row, column, Qt::white)) << "weekday column " << column;
        render(u"calendar-narrow-picture-weekdays"_s + look.suffix());
    }
}

} // namespace
} // namespace velto
