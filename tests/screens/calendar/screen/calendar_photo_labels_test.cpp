#include "calendar_tab_fixture.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/weekday_row.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/gui/label_contrast.h"
#include "support/gui/palette_look.h"
#include "support/gui/pointer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The weekend's names and the Sundays' numbers over the user's background picture: they keep the
// accent of the palette and stand out from a dark picture and a bright one alike.
namespace velto {
namespace {

// A Sunday other than today, the selected day.
const QDate kSunday(2025, 3, 16);

struct Photo {
    const char *name;
    // Under the settings' dim of 35 %, #734648 and #A09C94.
    QColor color;
};

const Photo kPhotos[] = {{"dark-photo", QColor(0xb1, 0x6c, 0x6f)}, {"bright-photo", QColor(0xf6, 0xf0, 0xe4)}};

// The palettes' looks, light and dark, over a dark and a bright picture, narrow and wide, into the
// renders folder: "calendar-photo-labels-<palette>-<dark|bright>-photo-<size>-<look>.png".
class CalendarPhotoLabels : public test::CalendarTabTest, public ::testing::WithParamInterface<test::PaletteLook>
{
protected:
    // The labels in the accent of the calendar shown, by name: the weekend's names and a Sunday's
    // number.
    [[nodiscard]] QList<std::pair<QString, QRect>> accentLabels(const CalendarScreen &screen) const
    {
        const auto *weekdays = screen.grid()->findChild<WeekdayRow *>();
        if (weekdays == nullptr)
            return {};
        QList<std::pair<QString, QRect>> labels{{u"일"_s, weekdayBox(*weekdays, 0)}};
        const QString sunday = u"-%1-%2-%3"_s.arg(kSunday.year()).arg(kSunday.month()).arg(kSunday.day());
        if (screen.grid()->usesWideCells()) {
            // The wide cell's number stands in its top row.
            if (const QWidget *cell = test::findByKey(&screen, u"wide-cell"_s + sunday))
                labels.append({u"the Sunday's number"_s, topOf(*cell, 34)});
        } else {
            labels.append({u"토"_s, weekdayBox(*weekdays, 6)});
            if (const QWidget *disc = test::findByKey(&screen, u"narrow-circle"_s + sunday))
                labels.append({u"the Sunday's number"_s, topOf(*disc, disc->height())});
        }
        return labels;
    }
};

TEST_P(CalendarPhotoLabels, WeekendNamesAndSundayNumbersKeepTheAccentAndStandOutOfAnyPhoto)
{
    const test::PaletteLook palette = GetParam();
    const AppTheme theme = palette.theme();
    const QColor accent = theme.velto.secondaryAccent;
    for (const Photo &photo : kPhotos) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(photo.color);
        setCalendarPicture(picture);
        for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
            const QString name =
                u"calendar-photo-labels-%1-%2"_s.arg(palette.choice.name(), QLatin1String(photo.name)) +
                test::RenderLook{size, palette.dark}.suffix();
            SCOPED_TRACE(name.toStdString());
            const auto *screen = show(new CalendarScreen(*m_container), size, theme);
            ASSERT_TRUE(settleUntil([&] { return drawsPicture(*screen); }));
            const QImage shown = render(name);
            const QList<std::pair<QString, QRect>> labels = accentLabels(*screen);
            EXPECT_EQ(labels.size(), screen->isWide() ? 2 : 3);
            for (const auto &[label, box] : labels)
                EXPECT_GE(test::labelContrast(shown, box, accent), test::kReadableText) << label.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPalette, CalendarPhotoLabels, test::everyPaletteLook(), test::paletteLookName);

} // namespace
} // namespace velto
