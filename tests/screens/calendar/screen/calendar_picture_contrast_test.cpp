#include "calendar_tab_fixture.h"
#include "models/event_theme.h"
#include "screens/calendar/month/day_cell_rules.h"
#include "screens/calendar/month/weekday_row.h"
#include "support/gui/label_contrast.h"
#include "support/gui/palette_look.h"
#include "support/gui/pointer.h"
#include "theme/photo_theme.h"
#include "widgets/paint/color_math.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Every label and chip of the month over the user's background picture reads, whatever the picture
// and however far it is darkened: over a white one and a black one, at the settings' default dim
// and at none, in every palette and look, wide and narrow.
namespace velto {
namespace {

// A weekday and a Sunday other than today, the selected day, and a day with entries.
const QDate kWeekday(2025, 3, 18);
const QDate kSunday(2025, 3, 16);
const QDate kBusyDay(2025, 3, 20);

// A see-through light ink as it shows on the black a light label stands on over a picture.
[[nodiscard]] QColor onShade(const QColor &ink)
{
    return alphaBlend(ink, Qt::black);
}

// A label of the screen: its name, where it is drawn in the window, and its ink as it shows there.
struct Label {
    QString name;
    QRect box;
    QColor ink;
};

// The palettes' looks over a white and a black picture, at 35 % and at no dim, narrow and wide, into
// the renders folder: "calendar-picture-contrast-<palette>-<white|black>-<35|0>-<size>-<look>.png".
class CalendarPictureContrast : public test::CalendarTabTest, public ::testing::WithParamInterface<test::PaletteLook>
{
protected:
    void SetUp() override
    {
        store(themeRepositoryProvider, EventTheme{u"study"_s, u"공부"_s, 0xffc9a227, 0});
        Event done = entry(u"run"_s, u"운동"_s, kBusyDay, std::nullopt, QTime(7, 0));
        done.done = true;
        store({entry(u"shop"_s, u"장보기"_s, kBusyDay, u"study"_s), done});
    }

    // The label drawn in the widget keyed `key`, or in its top `height` pixels.
    void addKeyed(QList<Label> &labels, const CalendarScreen &screen, const QString &name, const QString &key,
                  const QColor &ink, int height = QWIDGETSIZE_MAX) const
    {
        if (const QWidget *widget = test::findByKey(&screen, key))
            labels.append({name, topOf(*widget, height), ink});
        else
            ADD_FAILURE() << "no " << key.toStdString();
    }

    // Every label the screen draws over the picture, in the ink the palette gives it.
    [[nodiscard]] QList<Label> labels(const CalendarScreen &screen, const AppTheme &theme) const
    {
        const AppTheme photo = onPhotoTheme(theme);
        const QColor white = photo.colorScheme.onSurface;
        const QColor accent = theme.velto.secondaryAccent;
        const QColor muted = onShade(photo.velto.inkMuted);
        const bool wideCells = screen.grid()->usesWideCells();
        QList<Label> shown;
        addKeyed(shown, screen, u"the month's title"_s, u"month-title"_s, white);
        const auto *weekdays = screen.grid()->findChild<WeekdayRow *>();
        if (weekdays == nullptr) {
            ADD_FAILURE() << "no weekday row";
            return shown;
        }
        const QStringList names{u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s};
        for (int column = 0; column < 7; ++column) {
            // The wide labels give Sunday alone the accent, the narrow ones the weekend.
            const bool accented = column == 0 || (column == 6 && !wideCells);
            shown.append({names.at(column), weekdayBox(*weekdays, column), accented ? accent : white});
        }
        if (wideCells) {
            // The wide cell's number stands in its top row.
            addKeyed(shown, screen, u"a weekday's number"_s, u"wide-cell-"_s + unpaddedDayKey(kWeekday), white, 34);
            addKeyed(shown, screen, u"a Sunday's number"_s, u"wide-cell-"_s + unpaddedDayKey(kSunday), accent, 34);
            addKeyed(shown, screen, u"an entry's chip"_s, u"wide-chip-shop"_s, white);
            addKeyed(shown, screen, u"a done entry's chip"_s, u"wide-chip-run"_s, muted);
            addKeyed(shown, screen, u"the count of done entries"_s, u"wide-count"_s, muted);
        } else {
            addKeyed(shown, screen, u"a weekday's number"_s, u"narrow-circle-"_s + unpaddedDayKey(kWeekday), white);
            addKeyed(shown, screen, u"a Sunday's number"_s, u"narrow-circle-"_s + unpaddedDayKey(kSunday), accent);
        }
        return shown;
    }
};

TEST_P(CalendarPictureContrast, EveryLabelAndChipReadsOverAWhiteAndABlackPictureAtAnyDim)
{
    const test::PaletteLook palette = GetParam();
    const AppTheme theme = palette.theme();
    for (const test::PlainPicture &picture : test::kWhiteAndBlack) {
        for (const double dim : test::kDefaultDimAndNone) {
            setCalendarPicture(picture.image(), dim);
            for (const QSize size : {QSize(1280, 720), QSize(400, 800)}) {
                const QString name =
                    u"calendar-picture-contrast-%1-%2"_s.arg(palette.choice.name(), picture.nameAt(dim)) +
                    test::RenderLook{size, palette.dark}.suffix();
                SCOPED_TRACE(name.toStdString());
                const auto *screen = show(new CalendarScreen(*m_container), size, theme);
                ASSERT_TRUE(settleUntil([&] {
                    return drawsPicture(*screen) && (!screen->grid()->usesWideCells() ||
                                                     test::findByKey(screen, u"wide-chip-shop"_s) != nullptr);
                }));
                const QImage shown = render(name);
                for (const Label &label : labels(*screen, theme))
                    EXPECT_GE(test::labelContrast(shown, label.box, label.ink), test::kReadableText)
                        << label.name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPalette, CalendarPictureContrast, test::everyPaletteLook(), test::paletteLookName);

} // namespace
} // namespace velto
