#include "calendar_tab_fixture.h"
#include "models/day_photo.h"
#include "models/event_theme.h"
#include "providers/friends/birthday_providers.h"
#include "screens/calendar/event_color.h"
#include "screens/calendar/month/day_cell_rules.h"
#include "screens/calendar/month/weekday_row.h"
#include "support/gui/label_contrast.h"
#include "support/gui/palette_look.h"
#include "support/gui/pointer.h"
#include "theme/photo_theme.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/paint/color_math.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Every label, chip, icon and mark of the month over the user's background picture reads, whatever
// the picture and however far it is darkened: over a white one and a black one, at the settings'
// default dim and at none, in every palette and look, wide and narrow.
namespace velto {
namespace {

// A weekday and a Sunday other than today, the selected day, a day with entries, a day whose
// entries are all done, a day with a memo and a birthday.
const QDate kWeekday(2025, 3, 18);
const QDate kSunday(2025, 3, 16);
const QDate kBusyDay(2025, 3, 20);
const QDate kDoneDay(2025, 3, 21);
const QDate kMemoDay(2025, 3, 25);
const QDate kBirthday(2025, 3, 26);
const EventTheme kStudy{u"study"_s, u"공부"_s, 0xffc9a227, 0};

// A see-through light ink as it shows on the black a light label stands on over a picture.
[[nodiscard]] QColor onShade(const QColor &ink)
{
    return alphaBlend(ink, Qt::black);
}

using Label = test::ShownLabel;

// The palettes' looks over a white and a black picture, at 35 % and at no dim, narrow and wide, into
// the renders folder: "calendar-picture-contrast-<palette>-<white|black>-<35|0>-<size>-<look>.png".
class CalendarPictureContrast : public test::CalendarTabTest, public ::testing::WithParamInterface<test::PaletteLook>
{
protected:
    void SetUp() override
    {
        makeContainer({state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
                       state::overrideValue(birthdayEntriesProvider,
                                            QList<BirthdayEntry>{{.name = u"미나"_s, .birthday = {3, 26}}})});
        store(themeRepositoryProvider, kStudy);
        Event done = entry(u"run"_s, u"운동"_s, kBusyDay, std::nullopt, QTime(7, 0));
        done.done = true;
        Event allDone = entry(u"read"_s, u"독서"_s, kDoneDay, u"study"_s);
        allDone.done = true;
        store({entry(u"shop"_s, u"장보기"_s, kBusyDay, u"study"_s), done, allDone});
        store(noteRepositoryProvider, DayNote{.day = kMemoDay, .text = u"우유 사기"_s, .updatedAt = veltoNow()});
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

    // The title of the chip keyed `key`, in the room the chip keeps for it beside its bar.
    void addChipTitle(QList<Label> &labels, const CalendarScreen &screen, const QString &name, const QString &key,
                      const QColor &ink) const
    {
        if (const QWidget *chip = test::findByKey(&screen, key))
            labels.append({name, boxOf(chip, chip->contentsRect()), ink});
        else
            ADD_FAILURE() << "no " << key.toStdString();
    }

    // The box of `part` of the widget (all of it when none) in the window; none without a widget.
    [[nodiscard]] QRect boxOf(const QWidget *widget, const std::optional<QRectF> &part = std::nullopt) const
    {
        if (widget == nullptr)
            return {};
        const QRect inside = part ? part->toAlignedRect() : widget->rect();
        return {widget->mapTo(m_window.get(), inside.topLeft()), inside.size()};
    }

    // The top edge of a filled mark, or of `part` of it, in the window.
    [[nodiscard]] QRect topEdgeOf(const QWidget *mark, const std::optional<QRectF> &part = std::nullopt) const
    {
        return mark != nullptr ? test::topEdgeOf(boxOf(mark, part)) : QRect();
    }

    // Every icon and mark the screen draws over the picture, in the colour that sets it apart: a
    // ring's track and its arc where it starts, at the ring's top; a badge's rim and a disc's fill,
    // at their top edges.
    [[nodiscard]] QList<Label> graphics(const CalendarScreen &screen, const AppTheme &theme) const
    {
        const AppTheme photo = onPhotoTheme(theme);
        const bool wideCells = screen.grid()->usesWideCells();
        const auto keyed = [&](const QString &key) { return test::findByKey(&screen, key); };
        const auto *ring = qobject_cast<const ProgressRing *>(
            keyed((wideCells ? u"wide-ring-"_s : u"narrow-ring-"_s) + unpaddedDayKey(kBusyDay)));
        const QRect ringTop = ring != nullptr ? topEdgeOf(ring, ring->ringBox()) : QRect();
        const QColor white = photo.colorScheme.onSurface;
        const QColor rim = photo.scaffoldBackground;
        QList<Label> shown{
            {u"the previous month's button"_s, boxOf(keyed(u"month-previous"_s)), white, true},
            {u"the next month's button"_s, boxOf(keyed(u"month-next"_s)), white, true},
            {u"a ring's track"_s, ringTop, onShade(photo.velto.ringTrack), true},
            {u"a ring's arc"_s, ringTop, photo.velto.markGold, true},
            {u"a memo's badge"_s, topEdgeOf(keyed(u"memo-mark-"_s + unpaddedDayKey(kMemoDay))), rim, true},
            {u"a birthday's badge"_s, topEdgeOf(keyed(u"birthday-mark-"_s + unpaddedDayKey(kBirthday))), rim, true}};
        if (wideCells) {
            const QWidget *chip = keyed(u"wide-chip-shop"_s);
            shown +=
                {{u"the all-done check"_s, boxOf(keyed(u"wide-all-done"_s)), photo.velto.markGold, true},
                 {u"today's disc"_s, topEdgeOf(keyed(u"wide-today-mark"_s)), photo.velto.secondaryAccent, true},
                 // The bar in its entry's colour, in the room before the chip's title.
                 {u"an entry chip's bar"_s,
                  chip != nullptr ? boxOf(chip, QRectF(0, 0, chip->contentsRect().left(), chip->height())) : QRect(),
                  eventColor(&kStudy, photo), true}};
        } else {
            const QWidget *full = keyed(u"narrow-ring-"_s + unpaddedDayKey(kDoneDay));
            shown += {{u"a full ring's badge"_s,
                       topEdgeOf(full != nullptr ? full->findChild<QWidget *>(u"ring-badge"_s) : nullptr), rim, true},
                      {u"the selected day's disc"_s,
                       topEdgeOf(keyed(u"narrow-circle-"_s + unpaddedDayKey(test::kCalendarToday))),
                       photo.colorScheme.primary, true}};
        }
        for (const Label &graphic : shown)
            EXPECT_FALSE(graphic.box.isEmpty()) << "no " << graphic.name.toStdString();
        return shown;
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
            addChipTitle(shown, screen, u"an entry's chip"_s, u"wide-chip-shop"_s, white);
            addChipTitle(shown, screen, u"a done entry's chip"_s, u"wide-chip-run"_s, muted);
            addKeyed(shown, screen, u"the count of done entries"_s, u"wide-count"_s, muted);
        } else {
            addKeyed(shown, screen, u"a weekday's number"_s, u"narrow-circle-"_s + unpaddedDayKey(kWeekday), white);
            addKeyed(shown, screen, u"a Sunday's number"_s, u"narrow-circle-"_s + unpaddedDayKey(kSunday), accent);
        }
        return shown;
    }
};

TEST_P(CalendarPictureContrast, EveryLabelChipAndMarkReadsOverAWhiteAndABlackPictureAtAnyDim)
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
                    const auto has = [&](const QString &key) { return screen->findChild<QWidget *>(key) != nullptr; };
                    return drawsPicture(*screen) && has(u"memo-mark-"_s + unpaddedDayKey(kMemoDay)) &&
                           has(u"birthday-mark-"_s + unpaddedDayKey(kBirthday)) &&
                           (!screen->grid()->usesWideCells() || has(u"wide-chip-shop"_s));
                }));
                const QImage shown = render(name);
                for (const Label &label : labels(*screen, theme) + graphics(*screen, theme))
                    EXPECT_GE(label.contrastIn(shown), label.needed()) << label.name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPalette, CalendarPictureContrast, test::everyPaletteLook(), test::paletteLookName);

} // namespace
} // namespace velto
