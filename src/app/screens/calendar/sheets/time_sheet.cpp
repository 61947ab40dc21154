/*
 * Lets the user edit a start and an end time on several controls that share one TimeSheetState. A
 * tap, drag, wheel turn or preset click changes m_state first and then calls refresh(), which
 * writes the whole state back to the controls, so they agree with each other whichever one was
 * used. Wheel turns may also bring a notice, shown for a limited time through the scheduler.
 * showTimeSheet() builds the opening state, puts the widget in a drag sheet and turns its two
 * signals into the route's result.
 */
#include "time_sheet.h"

#include "card_box.h"
#include "correction_notice.h"
#include "models/korean_format.h"
#include "sheet_column.h"
#include "soft_pill.h"
#include "state/container.h"
#include "theme/theme_scope.h"
#include "time_card.h"
#include "widgets/frame/state_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"
#include "widgets/time/draggable_day_bar.h"
#include "widgets/time/time_wheels.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kGap = 12;
constexpr int kCardPadding = 14;
constexpr double kCardRadius = 16;
constexpr int kArrowSize = 20;
constexpr int kPillPadding = 10;

constexpr TextLook kDayLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
constexpr TextLook kLengthLook{&AppTextTheme::bodyMedium, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kOffsetLook{&AppTextTheme::labelSmall, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kQuestionLook{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};

constexpr SoftPill::Look kPresetLook{.pillHeight = 52, .tapMargin = 4, .sideMargin = 4};

// The day offset on the soft accent, beside the start day.
class OffsetPill final : public QWidget
{
public:
    // The layout makes the text a child of this pill. TimeSheet::refresh() relies on that: it
    // reaches the pill through the text's parentWidget() to show or hide both together.
    explicit OffsetPill(TextView *text)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(kPillPadding, 3, kPillPadding, 3);
        row->addWidget(text);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is looked up at each paint and not stored, so a repaint uses the theme then
        // in force.
        painter.setBrush(velto(this).accentSoft);
        // A radius of half the height gives fully round ends at whatever height the text asks for.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
};

// None when the range ends on its start day. From 23:00 to 01:00 on the next day the offset is 1,
// so the label for one day is returned.
[[nodiscard]] std::optional<QString> offsetNote(const TimeRange &range)
{
    const qint64 offset = range.endDayOffset();
    return offset > 0 ? std::optional<QString>(dayOffsetLabel(offset)) : std::nullopt;
}

} // namespace

// The sheet edits its own copy of the state, so the caller's copy stays as it was; the scheduler
// is held by reference and must outlive the sheet. Cards, bar and wheels start with values from
// the given state, while the day, offset and length texts start empty and get their content from
// the refresh() at the end.
TimeSheet::TimeSheet(const TimeSheetState &state, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_state(state), m_scheduler(scheduler), m_header(new SheetHeader(u"시간"_s, u"완료"_s)),
      m_startCard(new TimeCard(u"시작"_s, state.range.startMinuteOfDay(), !state.editingEnd)),
      m_endCard(new TimeCard(u"끝"_s, state.range.endMinuteOfDay(), state.editingEnd)), m_notice(new CorrectionNotice),
      m_day(new TextView({}, kDayLook)), m_dayOffset(new TextView({}, kOffsetLook)),
      m_length(new TextView({}, kLengthLook)), m_bar(new DraggableDayBar(state.barRange())),
      m_wheels(new VeltoTimeWheels(state.editedMinute()))
{
    m_day->setElided(true);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(8);
    cards->addWidget(m_startCard, 1);
    cards->addWidget(new IconView(Icon::arrowForward, kArrowSize, &VeltoColors::inkMuted));
    cards->addWidget(m_endCard, 1);
    connect(m_startCard, &TimeCard::tapped, this, [this] { editEnd(false); });
    connect(m_endCard, &TimeCard::tapped, this, [this] { editEnd(true); });

    auto *dayRow = new QHBoxLayout;
    dayRow->setSpacing(8);
    dayRow->addWidget(m_day, 1);
    dayRow->addWidget(new OffsetPill(m_dayOffset));
    dayRow->addWidget(m_length);
    auto *summary = new CardBox(kCardRadius);
    auto *inSummary = new QVBoxLayout(summary);
    inSummary->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    inSummary->setSpacing(kGap);
    inSummary->addLayout(dayRow);
    inSummary->addWidget(m_bar);
    // Taking hold of the bar also chooses what the wheels edit: after take() the refresh selects
    // the matching card and sets the wheels to that end's minute.
    connect(m_bar, &DraggableDayBar::targetTaken, this, [this](DragBarTarget target) {
        m_state.take(target);
        refresh();
    });
    connect(m_bar, &DraggableDayBar::startChanged, this, [this](int minute) {
        m_state.dragStart(minute);
        refresh();
    });
    connect(m_bar, &DraggableDayBar::endChanged, this, [this](int minute) {
        m_state.dragEnd(minute);
        refresh();
    });
    connect(m_bar, &DraggableDayBar::moved, this, [this](int minute) {
        m_state.dragRange(minute);
        refresh();
    });

    auto *wheelCard = new CardBox(kCardRadius);
    auto *inWheels = new QVBoxLayout(wheelCard);
    inWheels->setContentsMargins(kCardPadding, kCardPadding / 2, kCardPadding, kCardPadding / 2);
    inWheels->addWidget(m_wheels);
    connect(m_wheels, &VeltoTimeWheels::changed, this, [this](int minute) {
        // The wheels are the one control here whose edit can bring a notice; the drag handlers
        // have none to show. The range is already corrected when turnWheel() returns, so the
        // refresh below puts the corrected minute back on the wheels.
        const std::optional<QString> notice = m_state.turnWheel(minute);
        showNotice(notice);
        refresh();
    });

    auto *presets = new QHBoxLayout;
    presets->setSpacing(0);
    // The negative margins widen the row by the pills' own side margin, 4 on the left and 4 on the
    // right, so that the outer pills line up with the cards above and not 4 further in.
    presets->setContentsMargins(-kPresetLook.sideMargin, 0, -kPresetLook.sideMargin, 0);
    for (const int minutes : kDurationPresets) {
        const QString label = durationLabel(minutes);
        auto *pill = new SoftPill(label, kPresetLook);
        pill->setKeyStem(u"duration-"_s + label);
        pill->setAccessibleName(u"걸리는 시간 "_s + label);
        pill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        presets->addWidget(pill, 1);
        // The minutes are captured by value because the loop variable is gone by the time of a
        // click.
        connect(pill, &QAbstractButton::clicked, this, [this, minutes] {
            m_state.pickDuration(minutes);
            refresh();
        });
        // Kept with its length so that refresh() can mark the pill that matches the state's
        // preset.
        m_presets.emplace_back(minutes, pill);
    }

    auto *column = new QVBoxLayout;
    column->addWidget(m_header);
    column->addSpacing(kGap / 2);
    column->addLayout(cards);
    column->addSpacing(kGap);
    column->addWidget(m_notice);
    column->addWidget(summary);
    column->addSpacing(kGap);
    column->addWidget(wheelCard);
    column->addSpacing(kGap + 4);
    column->addWidget(new TextView(u"얼마나 걸려요?"_s, kQuestionLook));
    column->addSpacing(kGap / 2);
    column->addLayout(presets);
    setSheetColumn(this, column);

    connect(m_header, &SheetHeader::cancelled, this, &TimeSheet::cancelled);
    connect(m_header, &SheetHeader::confirmed, this, &TimeSheet::confirmed);
    // Needs the pills in m_presets and the offset text inside its pill, so it comes after all the
    // building.
    refresh();
}

// Changes only which end the wheels move; the range and the preset stay. The refresh then loads
// that end's minute into the wheels.
void TimeSheet::editEnd(bool end)
{
    m_state.editingEnd = end;
    refresh();
}

void TimeSheet::showNotice(const std::optional<QString> &notice)
{
    // An edit without a notice leaves the one on screen to its own clearing.
    if (!notice)
        return;
    m_notice->setNotice(notice);
    // The clearing is kept in a member, as the callback uses this sheet's m_notice. It empties the
    // notice 2000 ms after the latest one was set.
    m_noticeClearing = m_scheduler.once(noticeTime, [this] { m_notice->setNotice(std::nullopt); });
}

// Writes the whole state to the controls and reads nothing back from them. The control that caused
// the edit is set as well, so it shows the value the state settled on, which may differ from the
// one it reported. A new handler must change m_state before it calls this.
void TimeSheet::refresh()
{
    const TimeRange &range = m_state.range;
    m_startCard->setMinute(range.startMinuteOfDay());
    m_startCard->setSelected(!m_state.editingEnd);
    m_endCard->setMinute(range.endMinuteOfDay());
    m_endCard->setSelected(m_state.editingEnd);
    const std::optional<QString> note = offsetNote(range);
    m_endCard->setNote(note);
    m_day->setText(koreanDateTime(range.start, u"M월 d일 EEEE"));
    m_dayOffset->setText(note.value_or(QString()));
    // The parent is the OffsetPill. Hiding only the text would leave an empty accent shape beside
    // the day.
    m_dayOffset->parentWidget()->setVisible(note.has_value());
    m_length->setText(durationLabel(range.durationMinutes()));
    m_bar->setRange(m_state.barRange());
    m_wheels->setValue(m_state.editedMinute());
    // With no preset the comparison is false for every pill, so none stays chosen after the end
    // was moved by hand.
    for (const auto &[minutes, pill] : m_presets)
        pill->setChosen(m_state.preset == minutes);
}

// Not a coroutine itself: the state is opened and the scheduler looked up at the call, and the
// task of the sheet is passed on. The current time is therefore the time of the call.
QCoro::Task<std::optional<TimeRange>> showTimeSheet(const QWidget *context, QDate startDay, QDate endDay,
                                                    std::optional<QTime> startTime, std::optional<QTime> endTime,
                                                    bool focusEnd)
{
    const TimeSheetState state = TimeSheetState::open(startDay, endDay, startTime, endTime, focusEnd, veltoNow());
    Scheduler &scheduler = stateOf(context).scheduler();
    // The state is copied into the builder, because this function has returned before the sheet
    // closes. The scheduler is captured by reference and belongs to the app state found through
    // the context.
    return showHandleDragSheet<TimeRange>(context, [state, &scheduler](RouteResult<TimeRange> result) {
        auto *sheet = new TimeSheet(state, scheduler);
        QObject::connect(sheet, &TimeSheet::cancelled, sheet, [result] { result.dismiss(); });
        // The range is read when the user confirms, so it holds the edits made since opening. The
        // sheet is also the connection's context, which ends the connection with it.
        QObject::connect(sheet, &TimeSheet::confirmed, sheet, [sheet, result] { result.close(sheet->state().range); });
        return new HandleDragSheet(sheet);
    });
}

} // namespace velto
