#include "calendar_tab_fixture.h"
#include "models/luminance.h"
#include "models/velto_theme_choice.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/weekday_row.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/gui/pointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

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

[[nodiscard]] double contrastOf(const QColor &a, const QColor &b)
{
    const double x = relativeLuminance(a);
    const double y = relativeLuminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// How a label drawn in `ink` stands out where the picture shows it in `box`: for each pixel of the
// ink, the pixel around it (three at most away) that stands furthest from the ink is what that bit of
// stroke is seen against, past the blend of its edge; the contrast with the median of them. 1 when
// no pixel shows the ink.
[[nodiscard]] double labelContrast(const QImage &picture, const QRect &box, const QColor &ink)
{
    constexpr int kInkTolerance = 20;
    constexpr int kAround = 3;
    const auto isInk = [&](const QColor &seen) {
        return std::abs(seen.red() - ink.red()) <= kInkTolerance &&
               std::abs(seen.green() - ink.green()) <= kInkTolerance &&
               std::abs(seen.blue() - ink.blue()) <= kInkTolerance;
    };
    QList<double> seenAgainst;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!isInk(picture.pixelColor(x, y)))
                continue;
            double furthest = 1;
            const QRect around = QRect(x - kAround, y - kAround, 2 * kAround + 1, 2 * kAround + 1) & picture.rect();
            for (int v = around.top(); v <= around.bottom(); ++v) {
                for (int u = around.left(); u <= around.right(); ++u)
                    furthest = std::max(furthest, contrastOf(ink, picture.pixelColor(u, v)));
            }
            seenAgainst.append(furthest);
        }
    }
    if (seenAgainst.size() < 8)
        return 1;
    std::sort(seenAgainst.begin(), seenAgainst.end());
    return seenAgainst.at(seenAgainst.size() / 2);
}

// A palette in one brightness.
struct Palette {
    VeltoThemeChoice choice;
    bool dark = false;

    [[nodiscard]] AppTheme theme() const
    {
        return dark ? AppTheme::dark(choice, AppFont::pretendard) : AppTheme::light(choice, AppFont::pretendard);
    }
    [[nodiscard]] std::string name() const { return choice.name().toStdString() + (dark ? "Dark" : "Light"); }
};

void PrintTo(const Palette &palette, std::ostream *out)
{
    *out << palette.name();
}

// The palettes' looks, light and dark, over a dark and a bright picture, narrow and wide, into the
// renders folder: "calendar-photo-labels-<palette>-<dark|bright>-photo-<size>-<look>.png".
class CalendarPhotoLabels : public test::CalendarTabTest, public ::testing::WithParamInterface<Palette>
{
protected:
    // The box of a weekday's name in the window.
    [[nodiscard]] QRect weekdayBox(const WeekdayRow &row, int column) const
    {
        const int from = row.width() * column / 7;
        const int to = row.width() * (column + 1) / 7;
        return {row.mapTo(m_window.get(), QPoint(from, 0)), QSize(to - from, row.height())};
    }

    // The top of the widget, `height` high at most, in the window.
    [[nodiscard]] QRect topOf(const QWidget &widget, int height) const
    {
        return {widget.mapTo(m_window.get(), QPoint()), QSize(widget.width(), std::min(height, widget.height()))};
    }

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

// What WCAG asks of text is 4.5:1; the blend of a small glyph's edges at one pixel a point takes a
// little of that from the densest names (토) whatever stands behind them.
constexpr double kReadable = 4;

TEST_P(CalendarPhotoLabels, WeekendNamesAndSundayNumbersKeepTheAccentAndStandOutOfAnyPhoto)
{
    const Palette palette = GetParam();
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
                EXPECT_GE(labelContrast(shown, box, accent), kReadable) << label.toStdString();
        }
    }
}

const Palette kPalettes[] = {{VeltoThemeChoice::morning, false}, {VeltoThemeChoice::morning, true},
                             {VeltoThemeChoice::dusk, false},    {VeltoThemeChoice::dusk, true},
                             {VeltoThemeChoice::forest, false},  {VeltoThemeChoice::forest, true}};
INSTANTIATE_TEST_SUITE_P(EveryPalette, CalendarPhotoLabels, ::testing::ValuesIn(kPalettes),
                         [](const ::testing::TestParamInfo<Palette> &shown) { return shown.param.name(); });

} // namespace
} // namespace velto
