/*
 * Lets the user set the time, title and destination of a plan on a free day and sends it to
 * friends. Input handlers and the two provider watchers only change members and then call
 * refresh(), which derives the default room, the send count, the gauge and the keyed lists from
 * them. send() copies the choices, awaits deliverPlan and closes the route with the number
 * reached, while a failure leaves the sheet open. The lists build rows from small value structs
 * that leave out the selection, which is set on the existing rows afterwards.
 */
#include "plan_sheet.h"

#include "models/korean_format.h"
#include "plan_group_row.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "screens/calendar/sheets/time_card.h"
#include "screens/calendar/sheets/time_sheet.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/bare_line_edit.h"
#include "widgets/buttons/segmented_control.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/field_underline.h"
#include "widgets/icons/icon_view.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/panel.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/header_over_scroll.h"
#include "widgets/sheets/pill_sheet_header.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"
#include "widgets/time/time_gauge.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
// Also the largest end of a plan: minutes count from the start of its day, and an end of 1440 is
// the midnight after it.
constexpr int kDayMinutes = 24 * 60;
constexpr int kTitleMaxLength = 100;
constexpr int kTitleSize = 22;
constexpr double kGaugeOpacity = 0.85;
constexpr int kDotArea = 30;
constexpr int kDot = 14;

constexpr TextLook kDayLook{&AppTextTheme::bodyMedium, &VeltoColors::freeInk, 17, QFont::Bold};
constexpr TextLook kSummaryLook{&AppTextTheme::bodySmall, &VeltoColors::freeInk};
constexpr TextLook kWarningLook{&AppTextTheme::bodySmall, &VeltoColors::accent, std::nullopt, QFont::Bold};
constexpr TextLook kSectionLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kNoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kErrorLook{&AppTextTheme::bodyMedium, &AppColorScheme::error};

// The destinations side by side, the current one on a card of the surface.
const SegmentedLook kTargetLook{
    .shows = SegmentedLook::Shows::labelOnly,
    .trackPadding = 4,
    .ink = &VeltoColors::inkSoft,
    .chosenInk = &AppColorScheme::onSurface,
    .weight = QFont::Medium,
    .chosenWeight = QFont::ExtraBold,
};
// In the order of their segments.
constexpr PlanTarget kTargets[] = {PlanTarget::each, PlanTarget::group};

// The inverse of kTargets: a tap turns an index into a target through the array, and refresh()
// turns the target back into an index here. A new segment has to be added to both in the same
// place.
[[nodiscard]] int segmentOf(PlanTarget target)
{
    return target == PlanTarget::each ? 0 : 1;
}

// A minute of the plan's day as a time of day; 1440 is the 00:00 that ends it.
[[nodiscard]] QTime timeOfDay(int minutes)
{
    // 1110 gives 18:30. For 1440 the hours are 24, which % 24 turns into 0; without it QTime would
    // be invalid.
    return QTime(minutes / 60 % 24, minutes % 60);
}

// The plan's colour as a dot in a faint disc of the same colour.
class PlanDot final : public QWidget
{
public:
    // Takes a function instead of a colour, as the plan's colour can change with the themes and
    // the look. It is asked at each paint, so an update() is enough to show a new one.
    explicit PlanDot(std::function<QColor()> color) : m_color(std::move(color)) { setFixedSize(kDotArea, kDotArea); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor color = m_color();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(color, 0.16));
        painter.drawEllipse(QRectF(rect()));
        painter.setBrush(color);
        // This overload takes a centre and two radii, so kDot is halved: radii of 7 px draw a dot
        // 14 px wide.
        painter.drawEllipse(QRectF(rect()).center(), kDot / 2.0, kDot / 2.0);
    }

private:
    std::function<QColor()> m_color;
};

} // namespace

// The free day is moved into m_free, so m_time and m_gauge read the member and not the emptied
// parameter. Members are initialised in the order of their declaration, which therefore has to put
// m_free before those two and m_target before m_tabs.
PlanSheet::PlanSheet(state::Container &container, QDate day, FreeDay free, QList<Friendship> friends,
                     RouteResult<int> result, QWidget *parent)
    : QWidget(parent), m_container(container), m_day(day), m_free(std::move(free)), m_friends(std::move(friends)),
      m_result(std::move(result)), m_time(initialPlanTime(m_free.intervals)),
      m_header(new PillSheetHeader(
          u"약속 잡기"_s, u"보내기"_s,
          {.showLogo = true, .showCountAtZero = true, .actionKey = u"plan-send"_s, .countKey = u"plan-send-count"_s})),
      m_gauge(new TimeGauge({.free = m_free.intervals, .showLegend = true})), m_title(new QLineEdit),
      m_planDot(new PlanDot([this] { return planColor(); })), m_above(new KeyedList),
      m_tabs(new SegmentedControl(kTargetLook,
                                  {{.key = u"plan-tab-each"_s, .icon = Icon::people, .label = u"각자 1:1로"_s},
                                   {.key = u"plan-tab-group"_s, .icon = Icon::groupAdd, .label = u"단체방으로"_s}},
                                  segmentOf(m_target))),
      m_rows(new KeyedList), m_below(new KeyedList), m_errorLine(new TextView({}, kErrorLook))
{
    connect(m_header, &PillSheetHeader::cancelled, this, [this] { (void)m_result.dismiss(); });
    connect(m_header, &PillSheetHeader::actionTriggered, this, [this] { send(); });

    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    scroll->widget()->setObjectName(u"plan-sheet"_s);
    QVBoxLayout *column = scroll->column();
    column->setContentsMargins(kSide, 4, kSide, 24);

    auto *freeCard = new Panel({.fill = &VeltoColors::freeFill, .radius = 18});
    freeCard->setObjectName(u"plan-free-card"_s);
    auto *summary = new TextView(planFreeSummary(m_free), kSummaryLook);
    summary->setObjectName(u"plan-free-summary"_s);
    auto *dayRow = new QHBoxLayout;
    dayRow->setSpacing(0);
    auto *date = new TextView(koreanDate(m_day, u"M월 d일 EEEE"), kDayLook);
    date->setElided(true);
    dayRow->addWidget(date, 1);
    dayRow->addWidget(new IconView(Icon::sun, 16, &VeltoColors::freeInk));
    dayRow->addSpacing(4);
    dayRow->addWidget(summary);
    auto *freeColumn = new QVBoxLayout(freeCard);
    freeColumn->setContentsMargins(16, 14, 16, 12);
    freeColumn->setSpacing(12);
    freeColumn->addLayout(dayRow);
    freeColumn->addWidget(m_gauge);
    column->addWidget(freeCard);
    column->addSpacing(18);

    m_title->setObjectName(u"plan-title"_s);
    makeBareLineEdit(m_title);
    m_title->setPlaceholderText(u"어떤 약속인가요?"_s);
    m_title->setMaxLength(kTitleMaxLength);
    m_title->setAccessibleName(u"약속 이름"_s);
    // The title shows up in the group list's preview, which has to follow the typing.
    connect(m_title, &QLineEdit::textChanged, this, [this] { refresh(); });
    QFont titleFont = themeOf(this)->font(themeOf(this)->textTheme.headlineSmall);
    // Keeps the family and weight of the theme's headline but fixes the size at kTitleSize.
    titleFont.setPixelSize(kTitleSize);
    m_title->setFont(titleFont);
    auto *titleField = new QVBoxLayout;
    titleField->setSpacing(2);
    titleField->addWidget(m_title);
    titleField->addWidget(new FieldUnderline(m_title));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(m_planDot);
    titleRow->addLayout(titleField, 1);
    column->addLayout(titleRow);
    column->addSpacing(16);

    // Relies on the segments having been given to m_tabs in the order of kTargets; the index is
    // not checked.
    connect(m_tabs, &SegmentedControl::picked, this, [this](int index) { setTarget(kTargets[index]); });
    auto *rowsCard = new Panel({.radius = 18, .border = ThemeColor(&AppColorScheme::onSurface, 0.06)});
    auto *rows = new QVBoxLayout(rowsCard);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    rows->addWidget(m_rows);
    auto *destinations = new QWidget;
    auto *below = new QVBoxLayout(destinations);
    below->setContentsMargins(0, 0, 0, 0);
    below->setSpacing(0);
    below->addWidget(m_above);
    below->addSpacing(6);
    below->addWidget(m_tabs);
    below->addSpacing(12);
    below->addWidget(rowsCard);
    below->addWidget(m_below);
    column->addWidget(destinations);
    m_errorLine->setObjectName(u"plan-error"_s);
    m_errorLine->setWrapped(true);
    column->addSpacing(10);
    column->addWidget(m_errorLine);
    column->addSpacing(14);
    auto *note = new TextView(u"받은 사람이 \"참석하기\"를 누르면 서로의 일정에 들어가요"_s, kNoteLook);
    note->setAlignment(Qt::AlignCenter);
    note->setWrapped(true);
    column->addWidget(note);

    layOutHeaderOverScroll(this, m_header, scroll, kSide);

    // Comes last because the callbacks run refresh(), which touches every widget made above. The
    // constructor does not call refresh() itself, so until it first runs the keyed lists have no
    // items.
    state::Watcher *watcher = container.watcher(this);
    watcher->watch(conversationsProvider, [this](const state::AsyncValue<QList<Conversation>> &rooms) {
        // An error counts as having no rooms. The sheet stays usable then: the friends come from
        // m_friends, and the new group is offered whatever the rooms are.
        m_rooms = rooms.hasError() ? QList<Conversation>() : rooms.latestOr({});
        refresh();
    });
    watcher->watch(themesProvider, [this](const state::AsyncValue<QList<EventTheme>> &themes) {
        // Cleared first, so that when neither search below finds a theme, planColor() falls back
        // to the look's secondary accent instead of keeping the colour of a theme that is gone.
        m_themeColor.reset();
        const QList<EventTheme> all = themes.latestOr({});
        // A local copy, which keeps the iterators of both searches valid to the end of the
        // callback. A theme with the known id wins over one that merely has the name.
        const auto meet =
            std::find_if(all.begin(), all.end(), [](const EventTheme &theme) { return theme.id == u"theme-meet"_s; });
        const auto named =
            std::find_if(all.begin(), all.end(), [](const EventTheme &theme) { return theme.name == u"약속"_s; });
        if (meet != all.end())
            m_themeColor = meet->colorFor(themeOf(this)->brightness);
        else if (named != all.end())
            m_themeColor = named->colorFor(themeOf(this)->brightness);
        refresh();
    });
}

QColor PlanSheet::planColor() const
{
    return m_themeColor.value_or(velto(this).secondaryAccent);
}

// The sheet remembers who is left out, not who is chosen, so an empty m_excluded means everyone.
// The result keeps the order of m_friends.
QList<Friendship> PlanSheet::selectedFriends() const
{
    QList<Friendship> selected;
    for (const Friendship &relation : m_friends) {
        if (!m_excluded.contains(relation.otherId))
            selected.append(relation);
    }
    return selected;
}

// The single source for the header's count, for whether its action is enabled and for the first
// check in send(), so the three agree. It passes on both the number of chosen friends and the
// number of all friends, since a group does not heed m_excluded.
int PlanSheet::sendCount() const
{
    return planSendCount(m_target, static_cast<int>(selectedFriends().size()), m_chosenRoom,
                         static_cast<int>(m_friends.size()));
}

void PlanSheet::setTime(const PlanTime &time)
{
    m_time = time;
    // An error shown so far may be about the old time, so it goes when the time changes.
    m_error.reset();
    refresh();
}

ScreenAction PlanSheet::pickTime(bool focusEnd)
{
    // An end at midnight is handed over on the next day: on the plan's own day the sheet would take
    // 00:00 for an end before the start and cut the plan to one hour.
    const QDate endDay = m_time.end == kDayMinutes ? m_day.addDays(1) : m_day;
    // For a plan from 18:00 to midnight, {1080, 1440}, this passes 18:00 on m_day and 00:00 on the
    // day after.
    const std::optional<TimeRange> range =
        co_await showTimeSheet(this, m_day, endDay, timeOfDay(m_time.start), timeOfDay(m_time.end), focusEnd);
    // Without a range, the time and any error stay as they were.
    if (range)
        setTime(planTimeOf(*range));
}

// Leaves m_excluded and m_chosenRoom alone, so going to the other tab and back keeps what was
// picked on each.
void PlanSheet::setTarget(PlanTarget target)
{
    m_target = target;
    m_error.reset();
    refresh();
}

// Brings every changing part in line with the members, and can be called after any change. The
// order matters at the top: the default room has to be settled before sendCount() reads
// m_chosenRoom.
void PlanSheet::refresh()
{
    // Until the user taps a room the default is worked out anew, so it can still change when the
    // rooms arrive or change. After a tap the choice stands.
    if (m_target == PlanTarget::group && !m_chosenByHand)
        m_chosenRoom = defaultGroupRoom(groupCandidates(m_rooms, m_friends));
    const int count = sendCount();
    m_header->setCount(count);
    // A running send disables the action as well, which is why send() calls refresh() right after
    // taking its hold.
    m_header->setActionEnabled(count >= 1 && !m_busy.isSet());
    const VeltoColors colors = velto(this);
    // The whole spec is passed each time, not just the marker, because its colours come from the
    // look in force and may have changed too.
    m_gauge->setSpec({.free = m_free.intervals,
                      .marker = FreeInterval{m_time.start, m_time.end},
                      .markerBorder = colors.freeFill,
                      .showLegend = true,
                      .color = withOpacity(colors.freeInk, kGaugeOpacity)});
    m_planDot->update();
    m_errorLine->setText(m_error.value_or(QString()));
    // Hidden when there is no error, so that the empty text takes up no line of its own.
    m_errorLine->setVisible(m_error.has_value());

    m_above->setItems(aboveRows());
    m_tabs->setChosen(segmentOf(m_target));
    if (m_target == PlanTarget::each)
        showEachList();
    else
        showGroupList();
}

namespace {

// What the line over the destinations shows: for each friend in a room of their own, whether it
// offers to leave every friend out.
struct WhereInputs {
    // False for a group, whose row has no button, as a group takes in all friends.
    bool each = false;
    // True when nobody is left out. It decides the button's text and also what a tap does.
    bool all = false;

    friend bool operator==(const WhereInputs &, const WhereInputs &) = default;
};

// What a friend's row shows, but whether it is chosen.
struct DirectInputs {
    QString otherId;
    QString name;
    QColor color;
    QString subtitle;

    friend bool operator==(const DirectInputs &, const DirectInputs &) = default;
};

// What a group's row shows, but whether it is chosen.
struct GroupInputs {
    QString roomId;
    QStringList memberNames;
    QList<QColor> memberColors;
    QString title;
    QString subtitle;
    // Marks the one entry that stands for no existing room; its roomId is then kNewGroupRoom, and
    // memberNames and memberColors stay empty.
    bool isNew = false;

    friend bool operator==(const GroupInputs &, const GroupInputs &) = default;
};

// What the preview of the plan shows.
struct PreviewInputs {
    QString title;
    QDateTime start;
    QDateTime end;
    // The colours are part of the compared values, so a change of theme or look makes the preview
    // differ just as a new title or time does.
    QColor stripColor;
    QColor accent;

    friend bool operator==(const PreviewInputs &, const PreviewInputs &) = default;
};

// Only a warning: send() does not check whether the plan fits the free time, so such a plan can
// still be sent.
[[nodiscard]] QWidget *outsideWarning()
{
    auto *outside = new TextView(u"누군가 일정과 겹쳐요"_s, kWarningLook);
    outside->setObjectName(u"plan-outside"_s);
    return outside;
}

[[nodiscard]] QWidget *groupMinimumHint()
{
    auto *hint = new TextView(u"새 단체방은 친구 2명 이상을 골랐을 때 만들 수 있어요"_s, kNoteLook);
    hint->setObjectName(u"plan-group-min"_s);
    hint->setWrapped(true);
    return hint;
}

// The plan as its card will be sent, in a card of its own.
[[nodiscard]] QWidget *planPreview(const PreviewInputs &shown)
{
    auto *card = new Panel({.radius = 18, .border = ThemeColor(&AppColorScheme::onSurface, 0.06)});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(new TextView(u"이렇게 보내져요"_s, kNoteLook));
    auto *box =
        new PlanCardBox({.title = shown.title, .start = shown.start, .end = shown.end, .stripColor = shown.stripColor},
                        new PlanJoinButton(false, shown.accent, friendInk(shown.accent)));
    box->setObjectName(u"plan-preview"_s);
    column->addWidget(box, 0, Qt::AlignHCenter);
    return card;
}

} // namespace

// Lists what stands over the tabs: the two times, the whole-day pill, the warning if the plan
// leaves the free time, and the line with the question. Each item carries the values its builder
// needs, and the builders work from those and not from the members.
QList<KeyedItem> PlanSheet::aboveRows()
{
    QList<KeyedItem> rows;
    rows.append(KeyedItem(u"times"_s, m_time, [this](const PlanTime &time) { return timeRow(time); }));
    // Exactly 0 to 1440. A plan from 00:00 to 23:30, {0, 1410}, leaves the pill unchosen.
    const bool wholeDay = m_time.start == 0 && m_time.end == kDayMinutes;
    const auto pill = [this](bool chosen) { return wholeDayPill(chosen); };
    rows.append(KeyedItem(u"whole-day"_s, wholeDay, pill).placed({.spaceBefore = 10, .alignment = Qt::AlignLeft}));
    if (!planFitsFreeTime(m_free.intervals, m_time))
        rows.append(KeyedItem(u"outside"_s, &outsideWarning).placed({.spaceBefore = 8}));
    const WhereInputs where{.each = m_target == PlanTarget::each, .all = m_excluded.isEmpty()};
    const auto line = [this](const WhereInputs &shown) { return whereRow(shown.each, shown.all); };
    rows.append(KeyedItem(u"where"_s, where, line).placed({.spaceBefore = 22}));
    return rows;
}

QWidget *PlanSheet::wholeDayPill(bool chosen)
{
    auto *pill =
        new StadiumButton(u"하루 종일"_s, chosen ? StadiumButton::Look{.fill = {&VeltoColors::accent, 0.12},
                                                                       .ink = ThemeColor(&VeltoColors::accent),
                                                                       .weight = QFont::ExtraBold,
                                                                       .padding = 14}
                                                 : StadiumButton::Look{.fill = &VeltoColors::chipFill,
                                                                       .ink = ThemeColor(&VeltoColors::inkSoft),
                                                                       .weight = QFont::Medium,
                                                                       .padding = 14});
    pill->setObjectName(u"plan-duration-1440"_s);
    pill->setMinimumHeight(36);
    // Sets the whole day whether or not the pill is chosen: a second tap does not bring back the
    // earlier time.
    connect(pill, &QAbstractButton::clicked, this, [this] { setTime({0, kDayMinutes}); });
    return pill;
}

QWidget *PlanSheet::timeRow(const PlanTime &time)
{
    const auto timeCard = [this](const QString &label, int minute, std::optional<QString> note, const QString &key,
                                 bool focusEnd) {
        auto *card = new TimeCard(label, minute, false, std::move(note));
        card->setObjectName(key);
        // Both cards open the same time sheet; focusEnd only tells it which of the two times was
        // tapped.
        connect(card, &TimeCard::tapped, this, [this, focusEnd] { pickTime(focusEnd); });
        return card;
    };
    auto *row = new QWidget;
    auto *times = new QHBoxLayout(row);
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(0);
    times->addWidget(timeCard(u"시작"_s, time.start, std::nullopt, u"plan-start"_s, false), 1);
    times->addSpacing(8);
    times->addWidget(new IconView(Icon::arrowForward, 18, &VeltoColors::inkSoft));
    times->addSpacing(8);
    // An end of 1440 becomes minute 0, which would read like the start of the same day, hence the
    // note for the next day. An end of 1110 passes through unchanged and has no note.
    times->addWidget(timeCard(u"끝"_s, time.end % kDayMinutes,
                              time.end == kDayMinutes ? std::optional(u"다음 날"_s) : std::nullopt, u"plan-end"_s,
                              true),
                     1);
    return row;
}

QWidget *PlanSheet::whereRow(bool each, bool all)
{
    auto *line = new QWidget;
    auto *where = new QHBoxLayout(line);
    where->setContentsMargins(0, 0, 0, 0);
    where->addWidget(new TextView(u"어디로 보낼까요?"_s, kSectionLook), 1);
    if (each) {
        auto *toggleAll = new TextButton(all ? u"모두 해제"_s : u"모두 선택"_s, &VeltoColors::accent);
        toggleAll->setObjectName(u"plan-toggle-all"_s);
        // Acts on the state the button was built with. With one of three friends left out, all is
        // false, so the tap only empties the set and everyone is chosen; a further tap then leaves
        // out all three.
        connect(toggleAll, &QAbstractButton::clicked, this, [this, all] {
            m_excluded = {};
            if (all) {
                for (const Friendship &relation : std::as_const(m_friends))
                    m_excluded.insert(relation.otherId);
            }
            refresh();
        });
        where->addWidget(toggleAll);
    }
    return line;
}

void PlanSheet::showEachList()
{
    // Collects the friends who already have a room of their own, so each row can say whether the
    // plan goes to an existing chat or starts a new one. Group rooms are skipped: sharing one does
    // not count.
    OrderedSet<QString> withRoom;
    for (const Conversation &room : std::as_const(m_rooms)) {
        if (!room.isGroup())
            withRoom.insert(room.otherId);
    }
    QList<KeyedItem> rows;
    for (qsizetype index = 0; index < m_friends.size(); ++index) {
        const Friendship &relation = m_friends[index];
        // A divider goes before every row but the first, keyed by the friend below it, so it stays
        // with that friend when the list changes.
        if (index > 0)
            rows.append(KeyedItem(u"line-"_s + relation.otherId, [] { return new FriendListDivider; }));
        const DirectInputs direct{.otherId = relation.otherId,
                                  .name = relation.nickname,
                                  .color = friendColorOf(relation),
                                  .subtitle = withRoom.contains(relation.otherId) ? u"1:1 채팅"_s : u"새 대화"_s};
        rows.append(KeyedItem(u"dm-"_s + relation.otherId, direct, [this](const DirectInputs &shown) {
            auto *row = new FriendPickRow({.name = shown.name,
                                           .color = shown.color,
                                           .selected = !m_excluded.contains(shown.otherId),
                                           .subtitle = shown.subtitle,
                                           .avatarSize = 34,
                                           .emphasiseWhenSelected = false,
                                           .key = u"plan-dest-dm-"_s + shown.otherId});
            // The id is captured by value because the click comes long after the builder's
            // reference has ended. The handler changes only the set; the row's own look follows
            // through refresh().
            connect(row, &QAbstractButton::clicked, this, [this, id = shown.otherId] {
                if (m_excluded.contains(id))
                    m_excluded.remove(id);
                else
                    m_excluded.insert(id);
                refresh();
            });
            return row;
        }));
    }
    m_rows->setItems(std::move(rows));
    // Whether a friend is chosen is shown in place, so the row tapped keeps the pointer and the keyboard.
    for (const Friendship &relation : std::as_const(m_friends)) {
        // Has to come after setItems(), which is what puts these rows in the list. The cast is
        // unchecked and holds because the builder above makes a FriendPickRow for each key
        // starting with "dm-".
        static_cast<FriendPickRow *>(m_rows->widget(u"dm-"_s + relation.otherId))
            ->setSelected(!m_excluded.contains(relation.otherId));
    }
    // The hint and the preview belong to the group list and would otherwise remain under the
    // friends after a change of tab.
    m_below->setItems({});
}

void PlanSheet::chooseRoom(const QString &roomId)
{
    m_chosenRoom = roomId;
    // Stops refresh() from putting the default room back over this choice.
    m_chosenByHand = true;
    refresh();
}

// Gathers what the rows show first, the existing rooms and then the new group, and turns that into
// items in a second step. The same gathered list serves once more to mark the chosen row.
void PlanSheet::showGroupList()
{
    QList<GroupInputs> groups;
    for (const GroupCandidate &candidate : groupCandidates(m_rooms, m_friends)) {
        const Conversation &room = candidate.room;
        const QStringList memberIds = room.memberIdsOrOther();
        QList<QColor> colors;
        for (const QString &memberId : memberIds) {
            // A member who is among the friends gets the same colour as in the list of friends;
            // for anyone else it is derived from the id alone. The colours follow the order of
            // memberIds.
            const auto known =
                std::find_if(m_friends.begin(), m_friends.end(),
                             [&memberId](const Friendship &relation) { return relation.otherId == memberId; });
            colors.append(known != m_friends.end() ? friendColorOf(*known) : friendColorFor(memberId));
        }
        // A room without nicknames has an empty list here, so its subtitle is empty or holds only
        // the note about missing friends.
        const QStringList names = room.memberNicknames.value_or(QStringList());
        QString subtitle = names.join(u", "_s);
        if (candidate.missing > 0)
            subtitle += u" · "_s + QString::number(candidate.missing) + u"명이 빠져요"_s;
        // The title counts one more than the ids, for the sender: three member ids show as "(4)".
        groups.append({.roomId = room.id,
                       .memberNames = names,
                       .memberColors = colors,
                       .title = room.name + u" ("_s + QString::number(memberIds.size() + 1) + u')',
                       .subtitle = subtitle});
    }
    // Names all friends, including those left out on the other tab, because send() also passes all
    // of m_friends when the target is a group.
    QStringList friendNames;
    for (const Friendship &relation : std::as_const(m_friends))
        friendNames.append(relation.nickname);
    // Not the id of a room but the mark sendToGroup() looks for to create the group before
    // sending.
    const QString newGroup = QString::fromUtf16(kNewGroupRoom);
    groups.append({.roomId = newGroup,
                   .title = QString::number(m_friends.size()) + u"명으로 새 단체방 만들기"_s,
                   .subtitle = friendNames.join(u", "_s),
                   .isNew = true});

    QList<KeyedItem> rows;
    for (const GroupInputs &group : std::as_const(groups)) {
        rows.append(KeyedItem(u"room-"_s + group.roomId, group, [this](const GroupInputs &shown) {
            auto *row = new PlanGroupRow({.memberNames = shown.memberNames,
                                          .memberColors = shown.memberColors,
                                          .title = shown.title,
                                          .subtitle = shown.subtitle,
                                          .selected = m_chosenRoom == shown.roomId,
                                          .isNew = shown.isNew});
            row->setObjectName(shown.isNew ? u"plan-dest-new-group"_s : u"plan-dest-room-"_s + shown.roomId);
            connect(row, &QAbstractButton::clicked, this, [this, id = shown.roomId] { chooseRoom(id); });
            return row;
        }));
        // The new group is the last entry, so leaving out its divider puts lines only between
        // rows.
        if (!group.isNew)
            rows.append(KeyedItem(u"line-"_s + group.roomId, [] { return new FriendListDivider; }));
    }
    m_rows->setItems(std::move(rows));
    // Which room is chosen is shown in place, so the row tapped keeps the pointer and the keyboard.
    for (const GroupInputs &group : std::as_const(groups))
        static_cast<PlanGroupRow *>(m_rows->widget(u"room-"_s + group.roomId))
            ->setSelected(m_chosenRoom == group.roomId);

    QList<KeyedItem> below;
    // The hint needs both conditions: with a single friend an existing room can still be chosen,
    // and then it would only be in the way.
    if (m_friends.size() < 2 && m_chosenRoom == newGroup)
        below.append(KeyedItem(u"group-min"_s, &groupMinimumHint).placed({.spaceBefore = 8}));
    // Built by the same calls as in send(), so the preview shows the title and times that would be
    // sent.
    const PlanProposal plan = planProposal(planTitle(m_title->text()), m_day, m_time);
    const PreviewInputs preview{.title = plan.title,
                                .start = plan.start,
                                .end = plan.end,
                                .stripColor = planColor(),
                                .accent = velto(this).accent};
    below.append(KeyedItem(u"preview"_s, preview, &planPreview).placed({.spaceBefore = 14}));
    m_below->setItems(std::move(below));
}

void PlanSheet::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The gauge and the preview take colours of the look in force.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

// The checks run from the cheapest on and come before the hold, so each early return leaves the
// sheet as it was, but for the message about the time. From the hold on, the coroutine works with
// its own copies.
ScreenAction PlanSheet::send()
{
    if (sendCount() < 1 || m_busy.isSet())
        co_return;
    // An end equal to the start is refused as well: {600, 600} would be a plan of no length.
    if (m_time.end <= m_time.start) {
        m_error = u"끝나는 시각이 시작보다 뒤여야 해요"_s;
        refresh();
        co_return;
    }
    std::shared_ptr<ChatService> chat = m_container.read(chatServiceProvider);
    if (!chat)
        co_return;
    // The hold lives in the coroutine's frame and so lasts across the await. A second tap
    // meanwhile ends at the first check of this method.
    std::optional<BusyFlag::Hold> busy = m_busy.hold();
    if (!busy)
        co_return;
    m_error.reset();
    refresh();

    // Copied before the await: changes made in the sheet during the sending do not affect what is
    // sent.
    PlanDestination destination{
        .target = m_target, .room = m_chosenRoom.value_or(QString()), .title = planTitle(m_title->text())};
    // With five friends, two of them left out, this adds three ids for single chats but five for a
    // group.
    for (const Friendship &relation : m_target == PlanTarget::each ? selectedFriends() : m_friends)
        destination.friendIds.append(relation.otherId);
    // Has to come before the call below, which moves destination away together with its title.
    PlanProposal plan = planProposal(destination.title, m_day, m_time);
    // Copies only the pointer: the delivery and the sheet share one list, and the next send()
    // hands over the same one.
    std::shared_ptr<PlanSends> sends = m_sends;
    // Every argument moved in from a local: GCC 12 destroys temporaries of a co_await twice.
    const PlanDelivery delivery =
        co_await deliverPlan(std::move(chat), m_container, std::move(plan), std::move(destination), std::move(sends));
    if (delivery.failure) {
        // Shown in the sheet with every choice kept: a retry reaches only those not reached yet.
        m_error = delivery.failure;
        co_return;
    }
    // Busy to the end: the sheet sends nothing again while it closes.
    BusyFlag::keepSet(std::move(*busy));
    // For single chats the number includes friends reached in earlier attempts: one before a
    // failure and two on the retry close the sheet with 3. A group gives 1.
    m_result.close(delivery.reached);
}

QCoro::Task<std::optional<int>> showPlanSheet(const QWidget *context, state::Container &container, const QDate &day,
                                              const FreeDay &free, const QList<Friendship> &friends)
{
    // The day, the free time and the friends are copied into the function, so the caller's may go.
    // The container is captured by reference and has to outlive the sheet, which reads it again
    // when sending.
    return showHandleDragSheet<int>(context, [&container, day, free, friends](RouteResult<int> result) {
        return new HandleDragSheet(new PlanSheet(container, day, free, friends, result));
    });
}

} // namespace velto
