/*
 * Turns a day's data into the panel's header and one body: the schedule list, the free-day view or
 * the photos. New data, a newly given view, the add row and a palette change all end in rebuild(),
 * which refreshes the header and then keeps the standing body or swaps in a new one. The schedule
 * is described as keyed items whose values tell the list which rows changed. Views given from
 * outside are held in QPointers and moved out of an old body before it goes. Gestures leave
 * through m_actions, and their results come back with the next setData().
 */
#include "day_event_list.h"

#include "base/user_facing_error.h"
#include "day_cards.h"
#include "day_summary.h"
#include "event_tile.h"
#include "filter_chips.h"
#include "inline_add.h"
#include "models/korean_format.h"
#include "models/time_range.h"
#include "run_banner.h"
#include "section_header.h"
#include "swipe_tile.h"
#include "theme/theme_scope.h"
#include "widgets/cross_fade.h"
#include "widgets/desktop/focus_carry.h"
#include "widgets/fitted_line.h"
#include "widgets/frame/screen_action.h"
#include "widgets/marks/day_mode_toggle.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

constexpr auto kFade = 180ms;
// Free room under the last item of the body.
constexpr int kBottomRoom = 96;
constexpr TextLook kDateLook{&AppTextTheme::titleLarge, &AppColorScheme::onSurface};
constexpr TextLook kSideLook{&AppTextTheme::labelMedium, {&AppColorScheme::onSurface, 0.6}};
constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, {&AppColorScheme::onSurface, 0.6}};

// A write the panel starts and does not wait for; its failure reaches the message bar.
ScreenAction runWrite(DayEventList *, QCoro::Task<> write)
{
    // The task was taken by value, so it lives in the coroutine until the write ends; an exception
    // of the write is thrown again here and leaves through the ScreenAction.
    co_await std::move(write);
}

// What a group's heading shows.
struct HeaderInputs {
    QString groupKey;
    QString name;
    QColor color;
    int done = 0;
    int count = 0;
    bool addOpen = false;

    // Tells whether a heading stays: one more entry ticked off turns 2 of 5 into 3 of 5, the
    // values differ and the heading is made anew.
    friend bool operator==(const HeaderInputs &, const HeaderInputs &) = default;
};

// What the row of theme filters shows, in the look in force.
struct ChipsInputs {
    QList<EventTheme> themes;
    std::optional<QString> filter;
    DayEventCounts counts;
    // Without it a new look would leave the value equal, and the pills would keep their old
    // colours.
    Brightness brightness;

    friend bool operator==(const ChipsInputs &, const ChipsInputs &) = default;
};

// What the day's progress shows, on the day it is read.
struct SummaryInputs {
    QDate day;
    int done = 0;
    int total = 0;
    // Not handed to DaySummary; it is here so that the value differs after midnight even when day
    // and counts are the same.
    QDate today;

    friend bool operator==(const SummaryInputs &, const SummaryInputs &) = default;
};

// Counts within the list it is given: the filtered entries for the header, one group's for a
// heading. The unfiltered figures are in DayEventCounts.
[[nodiscard]] int doneIn(const QList<Event> &events)
{
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const Event &event) { return event.done; }));
}

} // namespace

// Members are initialised in the order the class declares them, so m_data already holds the list
// when m_modeToggle reads its mode. The toggle has to stay declared after m_data.
DayEventList::DayEventList(DayEventListData list, DayEventListActions actions, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_data(std::move(list)), m_actions(std::move(actions)), m_scheduler(scheduler),
      m_date(new TextView({}, kDateLook)), m_side(new TextView({}, kSideLook)),
      m_modeToggle(new DayModeToggle(m_data.mode))
{
    setObjectName(u"day-event-list"_s);
    m_date->setObjectName(u"day-date"_s);
    m_side->setObjectName(u"day-side-text"_s);
    auto *dateLine = new FittedLine(10);
    dateLine->setObjectName(u"day-date-line"_s);
    dateLine->add(m_date);
    dateLine->add(m_side);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 16, 20, 8);
    header->setSpacing(10);
    header->addWidget(dateLine, 1, Qt::AlignVCenter);
    m_modeToggle->setObjectName(u"day-mode-toggle"_s);
    header->addWidget(m_modeToggle, 0, Qt::AlignVCenter);
    // The choice only goes out as a request; the body changes once setData() brings a list with
    // the new mode.
    connect(m_modeToggle, &DayModeToggle::modeChosen, this, [this](DayViewMode mode) {
        if (m_actions.changeMode)
            m_actions.changeMode(mode);
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    m_bodyBox = new QVBoxLayout;
    m_bodyBox->setContentsMargins(0, 0, 0, 0);
    // An embedded panel gets no pane of its own, and m_scroll stays null, which rebuild() takes as
    // the sign to put the body straight into m_bodyBox. This is settled once, so `embedded` has to
    // keep its value in later setData() calls.
    if (!m_data.embedded) {
        m_scroll = new ScrollPane;
        m_bodyBox->addWidget(m_scroll);
    }
    // Stretch 1 gives the pane all the height the header leaves; 0 keeps an embedded panel as tall
    // as its content.
    column->addLayout(m_bodyBox, m_data.embedded ? 0 : 1);
    rebuild();
}

// While day and filter stay the same, as when an entry is ticked off, an open add row and its
// draft live on through the new list.
void DayEventList::setData(DayEventListData list)
{
    // Another day or another filter closes the add row.
    if (list.day != m_data.day || list.themeFilter != m_data.themeFilter)
        closeAddRow();
    // Replaced only now, since the comparison above needs the old list.
    m_data = std::move(list);
    rebuild();
}

// Clears the state alone; the row itself goes with the next rebuild(), so a caller has to follow
// with one.
void DayEventList::closeAddRow()
{
    m_openAdd.reset();
    m_addDraft.clear();
}

void DayEventList::setFreeDayView(QWidget *view)
{
    if (view == m_freeDay)
        return;
    QWidget *old = m_freeDay;
    // Set before the fade, because bodyKind() reads it, and with `old` still alive, because the
    // picture shows it.
    m_freeDay = view;
    fadeOnNewKind();
    // Deleted on the spot, so this must not be called from a handler of the old view itself.
    delete old;
    rebuild();
}

void DayEventList::setPhotosView(QWidget *view)
{
    if (view == m_photos)
        return;
    QPointer<QWidget> old = m_photos;
    m_photos = view;
    fadeOnNewKind();
    // The old view may hold what asked for the change; it goes once that call returned.
    if (old) {
        old->hide();
        old->deleteLater();
    }
    // A newly given view does not stand in m_body yet, so in photo mode rebuild() gets past its
    // early return and makes a body around it.
    rebuild();
}

void DayEventList::fadeOnNewKind()
{
    // The picture is taken of the body as it is, before anything of it goes.
    const BodyKind kind = bodyKind();
    // No kind is known before the first rebuild(), so the first body appears without a fade.
    if (m_shownKind && kind != *m_shownKind)
        crossFade(this, kFade);
    // Noted here, so that the call from rebuild(), which follows the one in a setter, finds no
    // change and does not fade a second time.
    m_shownKind = kind;
}

// Needs no fade: the card is one row of the schedule and does not change the kind of body.
void DayEventList::setTogetherCard(QWidget *card)
{
    if (card == m_together)
        return;
    delete m_together;
    m_together = card;
    rebuild();
}

// Group colours and the chips' brightness are part of the items' values, so a new look makes those
// values differ even when the day's data is the same.
void DayEventList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The first change may come while the panel is still being made.
    if (event->type() == QEvent::PaletteChange && m_bodyBox != nullptr)
        rebuild();
}

void DayEventList::toggleAddRow(const QString &groupKey)
{
    // Compared before closeAddRow() empties m_openAdd. With group A open, A again just closes it,
    // while B closes A and opens B with an empty draft.
    const bool opening = m_openAdd != groupKey;
    closeAddRow();
    if (opening)
        m_openAdd = groupKey;
    rebuild();
}

// The parameters are copies because the coroutine goes on after the signal that started it has
// returned; references would dangle once it suspends.
ScreenAction DayEventList::quickAdd(QString groupKey, std::optional<QString> themeId, QString title)
{
    // Kept from before the wait, as setData() may have moved the panel to another day by the time
    // the save fails.
    const QDate day = m_data.day;
    try {
        co_await m_actions.quickAdd(themeId, title);
    } catch (const UserFacingError &) {
        // Nothing typed is lost, unless the user has moved on to another day or row meanwhile.
        if (m_data.day == day && !m_openAdd) {
            m_openAdd = groupKey;
            m_addDraft = title;
            rebuild();
        }
        // Passed on whether or not the row opened again, since a restored draft alone would not
        // tell that the save failed.
        throw;
    }
}

// Photo mode wins over the free-day view, but only while a photos view exists; without one the
// panel falls back to the free day or the schedule.
DayEventList::BodyKind DayEventList::bodyKind() const
{
    if (m_data.mode == DayViewMode::photos && m_photos)
        return BodyKind::photos;
    return m_freeDay ? BodyKind::freeDay : BodyKind::schedule;
}

QString DayEventList::sideText() const
{
    // Goes by the mode and not by the body shown, so the photo count may stand beside the date
    // before a photos view is given. With no photos the text is empty and rebuild() hides the
    // label.
    if (m_data.mode == DayViewMode::photos)
        return m_data.photoCount >= 1 ? u"사진 %1장"_s.arg(m_data.photoCount) : QString();
    if (m_freeDay || m_data.events.isEmpty())
        return {};
    return u"완료 %1/%2"_s.arg(doneIn(m_data.events)).arg(m_data.events.size());
}

// Ends in one of three ways: photos already in place are left alone, a standing schedule gets new
// items, and otherwise a new body replaces the old one. The header is refreshed in each case.
void DayEventList::rebuild()
{
    // Has to come first: it pictures the panel before header and body change, and it sets
    // m_shownKind, which is read below without a check.
    fadeOnNewKind();
    m_date->setText(koreanDate(m_data.day, u"M월 d일 EEEE"));
    m_side->setText(sideText());
    m_side->setVisible(!m_side->text().isEmpty());
    m_modeToggle->setMode(m_data.mode);
    // Needs both, since without a changeMode action a tap on the toggle would do nothing.
    m_modeToggle->setVisible(m_data.modeToggle && m_actions.changeMode);
    // The photos keep their body, and with it a note being typed, for as long as they are shown.
    // Read once and checked: the view given may be gone.
    const QWidget *const photos = m_photos;
    if (*m_shownKind == BodyKind::photos && m_body && photos != nullptr && photos->parentWidget() == m_body)
        return;
    // The schedule keeps its body too: what is listed again as it was stays as it is, hovered or
    // focused.
    if (KeyedList *const schedule = m_schedule;
        *m_shownKind == BodyKind::schedule && schedule != nullptr && schedule->parentWidget() == m_body) {
        // The parent test above rules out a list still waiting for deletion with a replaced body,
        // as after a quick switch to the photos and back.
        schedule->setItems(scheduleItems());
        return;
    }
    // Taken before anything moves out of the old body: a control made anew under the same keys
    // gets the keyboard back.
    const FocusCarry focus(m_body);

    // The views given from outside outlive the body they stand in.
    for (QWidget *given : {m_freeDay.data(), m_together.data(), m_photos.data()}) {
        // Deleting the old body would delete its children too. setParent() also hides a view,
        // which is why the free day or the photos are shown again below.
        if (given != nullptr)
            given->setParent(this);
    }
    QWidget *body = nullptr;
    switch (*m_shownKind) {
    case BodyKind::photos:
        body = holding(m_photos, u"day-photos"_s);
        break;
    case BodyKind::freeDay:
        body = holding(m_freeDay, u"day-free"_s);
        break;
    case BodyKind::schedule:
        body = buildSchedule();
        break;
    }
    // The old body may hold the button that asked for this; it goes once that call returned.
    const int scrolled = m_scroll != nullptr ? m_scroll->verticalScrollBar()->value() : 0;
    // Taken out of the pane before the new body goes in, so that its deletion is left to
    // deleteLater(). On the first call there is none.
    QWidget *old = m_scroll != nullptr ? m_scroll->takeWidget() : m_body.data();
    if (old != nullptr) {
        // Until it is deleted, a hidden body takes no room in m_bodyBox beside the new one.
        old->hide();
        old->deleteLater();
    }
    m_body = body;
    if (m_scroll != nullptr) {
        m_scroll->setWidget(body);
        // The bar bounds the value to its range at this moment: 400 becomes 250 where the new body
        // can scroll only 250.
        m_scroll->verticalScrollBar()->setValue(scrolled);
    } else {
        m_bodyBox->addWidget(body);
    }
    // Only the view placed in this body is its direct child; another given view stays hidden under
    // the panel.
    for (QWidget *piece : body->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (piece == m_freeDay || piece == m_photos)
            piece->show();
    }
    // Stays last, as the new controls must be in place before one of them can take the keyboard.
    focus.restore(body);
}

QWidget *DayEventList::holding(QWidget *view, const QString &key)
{
    auto *body = new QWidget(this);
    body->setObjectName(key);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(bodySide, 4, bodySide, kBottomRoom);
    // Makes the view a direct child of the body, which rebuild() relies on to show it and to
    // recognise photos already in place.
    column->addWidget(view);
    column->addStretch(1);
    return body;
}

QWidget *DayEventList::buildSchedule()
{
    // Made inside the panel, so that what it holds sees the look in force.
    auto *schedule = new QWidget(this);
    schedule->setObjectName(u"day-schedule"_s);
    auto *column = new QVBoxLayout(schedule);
    column->setContentsMargins(bodySide, 4, bodySide, kBottomRoom);
    column->setSpacing(0);
    // The body is its parent, and rebuild() compares that parent with m_body to tell whether this
    // list is the one shown.
    m_schedule = new KeyedList(Qt::Vertical, schedule);
    m_schedule->setSpacing(8);
    column->addWidget(m_schedule);
    column->addStretch(1);
    m_schedule->setItems(scheduleItems());
    return schedule;
}

// Each item is a key, a value and a maker: the key names the row, the value tells whether it
// changed, and a maker that takes `previous` can update the old widget in place. Items are
// appended in the order they are to be listed.
QList<KeyedItem> DayEventList::scheduleItems()
{
    QList<KeyedItem> items;
    for (qsizetype index = 0; index < m_data.birthdays.size(); ++index) {
        const BirthdayEntry &entry = m_data.birthdays.at(index);
        // Numbered by place, so two birthdays with the same name still have keys of their own.
        QString key = u"day-birthday-card-%1"_s.arg(index);
        // The maker puts the entry together again from this tuple, so a further field the card is
        // to show has to join it.
        items.append(KeyedItem(key, std::tuple(entry.name, entry.birthday, entry.isMine),
                               [key](const std::tuple<QString, Birthday, bool> &shown) {
                                   const auto &[name, birthday, isMine] = shown;
                                   auto *card =
                                       new BirthdayCard({.name = name, .birthday = birthday, .isMine = isMine});
                                   card->setObjectName(key);
                                   return card;
                               }));
    }
    // A memo of nothing but blanks counts as none, and blanks added at its ends leave the value
    // equal.
    QString memo = m_data.memo.value_or(QString()).trimmed();
    if (!memo.isEmpty()) {
        items.append(KeyedItem(u"day-memo-card"_s, std::move(memo), [this](const QString &text) {
            auto *card = new MemoCard(text);
            auto *frame = new QWidget;
            frame->setObjectName(u"day-memo-card"_s);
            auto *box = new QVBoxLayout(frame);
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(card);
            // Called without a check, so openMemo must be set, like the other actions except
            // changeMode, attach and openPhotos.
            connect(card, &MemoCard::opened, this, [this](QPointF at) { m_actions.openMemo(at); });
            return frame;
        }));
    }
    // Listed whatever the entries are, and reused: the cast gives null when there is no banner
    // yet, and only then is one made. It sees the entries under the filter.
    items.append(KeyedItem(u"run-banner"_s, m_data.events, [this](const QList<Event> &events, QWidget *previous) {
        auto *banner = qobject_cast<RunBanner *>(previous);
        if (banner == nullptr)
            banner = new RunBanner(m_scheduler);
        banner->setEvents(events);
        return banner;
    }));
    // The row stays, and with it where it was turned to; a new look recolours its pills.
    const ChipsInputs chips{m_data.themes, m_data.themeFilter, m_data.counts, themeOf(this)->brightness};
    items.append(KeyedItem(u"filter-chips"_s, chips, [this](const ChipsInputs &shown, QWidget *previous) {
        if (auto *kept = qobject_cast<FilterChips *>(previous)) {
            kept->setChips(shown.themes, shown.filter, shown.counts);
            return kept;
        }
        auto *made = new FilterChips(shown.themes, shown.filter, shown.counts);
        // Connected only when the row is made; connecting a kept row again would run the filter
        // action twice for one tap.
        connect(made, &FilterChips::chosen, this,
                [this](const std::optional<QString> &themeId) { m_actions.filter(themeId); });
        return made;
    }));
    // Goes by the unfiltered count, so the progress stays while a filter leaves no entry to list.
    if (!m_data.embedded && m_data.counts.total >= 1) {
        // Today is read as the summary is made: a new day may praise it in other words.
        const SummaryInputs summary{m_data.day, m_data.counts.done, m_data.counts.total, veltoNow().date()};
        items.append(KeyedItem(u"day-summary"_s, summary, [](const SummaryInputs &shown) {
            return new DaySummary(shown.day, shown.done, shown.total);
        }));
    }
    for (const Group &group : groups())
        appendGroup(items, group);
    // Goes by the filtered list, so the words for a filter can appear on a day that has entries of
    // other themes.
    if (m_data.events.isEmpty()) {
        const QString words = m_data.themeFilter ? u"이 빛깔의 일정이 없어요"_s : u"이 날은 일정이 없어요"_s;
        items.append(KeyedItem(u"day-empty"_s, words, [](const QString &text) {
            auto *empty = new TextView(text, kEmptyLook);
            empty->setObjectName(u"day-empty"_s);
            empty->setAlignment(Qt::AlignCenter);
            empty->setFixedHeight(120);
            return empty;
        }));
    }
    // The card is its own value, so another card counts as a change, and the maker hands back the
    // very widget given.
    if (QWidget *together = m_together)
        items.append(KeyedItem(u"together"_s, together, [](QWidget *card) { return card; }));
    return items;
}

QList<DayEventList::Group> DayEventList::groups() const
{
    const Brightness brightness = themeOf(this)->brightness;
    const QColor noThemeColor = velto(this).secondaryAccent;
    // Gives null for no id and for an id no theme in the list has. The pointer leads into
    // m_data.themes and holds only while that list is unchanged.
    const auto themeById = [this](const std::optional<QString> &id) -> const EventTheme * {
        const auto found = std::find_if(m_data.themes.begin(), m_data.themes.end(),
                                        [&id](const EventTheme &theme) { return theme.id == id; });
        return found == m_data.themes.end() ? nullptr : &*found;
    };
    const EventTheme *filtered = m_data.themeFilter ? themeById(m_data.themeFilter) : nullptr;

    if (m_data.themeFilter) {
        // This group stands even without entries, so that its heading still offers the add row.
        if (filtered != nullptr)
            return {{filtered->name, filtered->colorFor(brightness), filtered->id, m_data.events}};
        // The filter's theme is not in the list; entries that still carry its id go under the
        // heading for no theme.
        if (m_data.events.isEmpty())
            return {};
        return {{u"빛깔 없음"_s, noThemeColor, std::nullopt, m_data.events}};
    }
    QList<Group> groups;
    // Groups follow the order of the themes, and entries keep theirs within a group: themes A, B
    // with entries B1, A1, B2 give A with A1, then B with B1, B2. A theme without entries gets no
    // group.
    for (const EventTheme &theme : m_data.themes) {
        QList<Event> own;
        for (const Event &event : m_data.events) {
            if (event.themeId == theme.id)
                own.append(event);
        }
        if (!own.isEmpty())
            groups.append({theme.name, theme.colorFor(brightness), theme.id, own});
    }
    QList<Event> unthemed;
    for (const Event &event : m_data.events) {
        // Takes in entries whose theme is not in the list as well as those without one, so that
        // none drops out between the groups.
        if (themeById(event.themeId) == nullptr)
            unthemed.append(event);
    }
    if (!unthemed.isEmpty())
        groups.append({u"빛깔 없음"_s, noThemeColor, std::nullopt, unthemed});
    return groups;
}

void DayEventList::appendGroup(QList<KeyedItem> &items, const Group &group)
{
    // Also what m_openAdd holds, so noThemeKey lets the group without a theme have an open row
    // like the others.
    const QString key = group.themeId.value_or(noThemeKey);
    const HeaderInputs header{.groupKey = key,
                              .name = group.name,
                              .color = group.color,
                              .done = doneIn(group.events),
                              .count = static_cast<int>(group.events.size()),
                              .addOpen = m_openAdd == key};
    items.append(KeyedItem(u"section-"_s + key, header, [this](const HeaderInputs &shown) {
        auto *made = new SectionHeader(shown.name, shown.color, shown.done, shown.count, shown.addOpen);
        made->setObjectName(u"section-"_s + shown.groupKey);
        connect(made, &SectionHeader::addToggled, this, [this, key = shown.groupKey] { toggleAddRow(key); });
        return made;
    }));
    if (header.addOpen) {
        // What was typed comes back into a row made anew.
        items.append(KeyedItem(u"inline-add-"_s + key, std::tuple(key, group.themeId, group.color),
                               [this](const std::tuple<QString, std::optional<QString>, QColor> &shown) {
                                   const auto &[groupKey, themeId, color] = shown;
                                   auto *row = new InlineAdd(groupKey, color);
                                   row->field()->setText(m_addDraft);
                                   connect(row->field(), &QLineEdit::textChanged, this,
                                           [this](const QString &text) { m_addDraft = text; });
                                   connect(row, &InlineAdd::closed, this, [this] {
                                       closeAddRow();
                                       rebuild();
                                   });
                                   // The handler lasts as long as the row, so it takes copies of
                                   // key and theme id instead of the bindings into `shown`.
                                   connect(row, &InlineAdd::submitted, this,
                                           [this, groupKey = groupKey, themeId = themeId](const QString &title) {
                                               // The row closes at once; the entry comes with the
                                               // list that follows the save.
                                               closeAddRow();
                                               // Runs after the close, so that a save failing at
                                               // once can open the row again without being cleared,
                                               // and before the rebuild, so that the title is
                                               // copied while the row that sent it still stands.
                                               quickAdd(groupKey, themeId, title);
                                               rebuild();
                                           });
                                   return row;
                               })
                         .placed({.spaceAfter = 2}));
    }
    for (const Event &event : group.events)
        items.append(tileFor(event));
}

KeyedItem DayEventList::tileFor(const Event &event)
{
    // An id that no theme in the list has gives a tile without a theme, in line with the group it
    // is listed in.
    const auto theme = std::find_if(m_data.themes.begin(), m_data.themes.end(),
                                    [&event](const EventTheme &candidate) { return candidate.id == event.themeId; });
    QList<DayPhoto> photos = m_data.photosByEvent.value(event.id);
    // A tile without photos draws no file: a new version leaves it as it is.
    const int filesVersion = photos.isEmpty() ? 0 : m_data.photoFilesVersion;
    TileInputs inputs{.event = event,
                      .theme = theme == m_data.themes.end() ? std::nullopt : std::optional<EventTheme>(*theme),
                      .photos = std::move(photos),
                      .photoFolder = m_data.photoFolder,
                      .photoFilesVersion = filesVersion};
    // Keyed by the entry alone, so the key stays the same when the entry moves to another group.
    return KeyedItem(u"tile-"_s + event.id, std::move(inputs),
                     [this](const TileInputs &shown) { return makeTile(shown); });
}

QWidget *DayEventList::makeTile(const TileInputs &inputs)
{
    const Event &event = inputs.event;
    // Each handler holds a copy of the entry, since `inputs` is only a reference; the action gets
    // the entry as it was when this tile was made.
    EventTileActions actions{
        .toggle = [this, event] { runWrite(this, m_actions.toggleDone(event)); },
        .edit = [this, event] { m_actions.edit(event); },
    };
    // Left unset when the panel has no such action, so the tile gets an empty function and not a
    // handler that would call one.
    if (m_actions.attach)
        actions.addPhoto = [this, event] { m_actions.attach(event); };
    if (m_actions.openPhotos)
        actions.openPhoto = [this, event](const DayPhoto &photo) { m_actions.openPhotos(event, photo); };
    auto *tile = new EventTile(event, inputs.theme, inputs.photos, inputs.photoFolder, inputs.photoFilesVersion,
                               std::move(actions), m_scheduler);
    // Starting, stopping and messages come from the swipe wrapper; ticking off, editing and photos
    // come from the tile inside it.
    return new SwipeTile(tile, {.start = [this, event] { m_actions.start(event); },
                                .stop = [this, event] { m_actions.stop(event); },
                                .message = [this](const QString &text) { m_actions.message(text); }});
}

} // namespace velto
