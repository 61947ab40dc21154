#include "calendar_screen.h"

#include "calendar_days.h"
#include "providers/data/data_providers.h"
#include "providers/friends/birthday_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/editor/event_editor.h"
#include "screens/calendar/memo/day_memo_pad.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/photos/event_photos_dialog.h"
#include "screens/photos/photo_attach_sheet.h"
#include "screens/photos/photo_viewer_screen.h"
#include "state/state.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/divider_line.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/open_route.h"
#include "widgets/page_top_bar.h"

#include <QBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

constexpr int kAddButtonMargin = 16;
constexpr int kPhotosPerEvent = 4;
const IconButton::Look kAddButtonLook{
    .size = 56, .iconSize = 24, .ink = &AppColorScheme::onPrimary, .fill = &AppColorScheme::primary};

[[nodiscard]] QSet<QString> memoDaysOf(const QList<DayNote> &notes)
{
    QSet<QString> days;
    for (const DayNote &note : notes)
        days.insert(dayKey(note.day));
    return days;
}

[[nodiscard]] QSet<QString> photoDaysOf(const QList<DayPhoto> &photos)
{
    QSet<QString> days;
    for (const DayPhoto &photo : photos)
        days.insert(dayKey(photo.day));
    return days;
}

[[nodiscard]] QScrollArea *plainScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace

CalendarScreen::CalendarScreen(state::Container &container, QWidget *parent)
    : Page(u"캘린더"_s, parent), m_container(container), m_focused(veltoNow().date()),
      m_pointer(std::make_shared<PointerHolder>()), m_newButton(new FilledButton(Icon::add, u"새 일정"_s)),
      m_addButton(new IconButton(Icon::add, u"일정 추가"_s, kAddButtonLook, this))
{
    auto *today = new TextButton(u"오늘"_s, &AppColorScheme::primary);
    today->setObjectName(u"calendar.today"_s);
    m_newButton->setObjectName(u"calendar.new"_s);
    topBar()->addAction(today);
    topBar()->addAction(m_newButton);
    m_addButton->setObjectName(u"calendar.new"_s);
    connect(today, &QAbstractButton::clicked, this, &CalendarScreen::goToday);
    connect(m_newButton, &QAbstractButton::clicked, this, [this] { openEditor(std::nullopt); });
    connect(m_addButton, &QAbstractButton::clicked, this, &CalendarScreen::addFromButton);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    state::Watcher *watcher = container.watcher(this);
    watcher->watch(selectedDayProvider, [this](const QDateTime &day) {
        m_selected = day;
        refresh();
    });
    watcher->watch(eventsProvider, [this](const state::AsyncValue<QList<Event>> &events) {
        m_events = events.latestOr({});
        refresh();
    });
    watcher->watch(themesProvider, [this](const state::AsyncValue<QList<EventTheme>> &themes) {
        m_themes = themes.latestOr({});
        refresh();
    });
    watcher->watch(themeFilterProvider, [this](const std::optional<QString> &filter) {
        m_themeFilter = filter;
        refresh();
    });
    watcher->watch(photoModeEnabledProvider, [this](bool enabled) {
        m_photoMode = enabled;
        refresh();
    });
    watcher->watch(dayViewModeProvider, [this](DayViewMode mode) {
        m_viewMode = mode;
        refresh();
    });
    watcher->watch(photosProvider, [this](const state::AsyncValue<QList<DayPhoto>> &photos) {
        m_photos = photos.latestOr({});
        refresh();
    });
    watcher->watch(notesProvider, [this](const state::AsyncValue<QList<DayNote>> &notes) {
        m_notes = notes.latestOr({});
        refresh();
    });
    watcher->watch(birthdayEntriesProvider, [this](const QList<BirthdayEntry> &birthdays) {
        m_birthdays = birthdays;
        refresh();
    });
    watcher->watch(photoDirProvider, [this](const state::AsyncValue<QString> &folder) {
        m_photoFolder = folder.latest();
        refresh();
    });
    m_watching = true;
    arrange();
}

void CalendarScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    if (windowIsWide() != m_wide)
        arrange();
    else if (m_wide)
        refresh();
    placeAddButton();
}

bool CalendarScreen::windowIsWide() const
{
    return window()->width() >= wideFrom;
}

void CalendarScreen::arrange()
{
    m_wide = windowIsWide();
    delete m_content;
    m_grid = new MonthGrid(gridData(), m_pointer);
    m_grid->setObjectName(u"calendar.grid"_s);
    m_panel =
        new DayEventList(panelData(),
                         {.openMemo = [this](QPointF at) { (void)showDayMemoPad(this, m_selected, at.toPoint()); },
                          .filter =
                              [this](const std::optional<QString> &themeId) {
                                  m_container.notifier(themeFilterProvider).select(themeId);
                              },
                          .toggleDone = [this](const Event &event) { return toggleDone(event); },
                          .edit = [this](const Event &event) { openEditor(event); },
                          .quickAdd = [this](const std::optional<QString> &themeId,
                                             const QString &title) { return quickAdd(themeId, title); },
                          .attach = [this](const Event &event) { attachPhotos(selectedDay(), event.id); },
                          .openPhotos = [this](const Event &event, const DayPhoto &photo) { openPhotos(event, photo); },
                          .start = [this](const Event &event) { return startEvent(event); },
                          .stop = [this](const Event &event) { return endEvent(event); },
                          .message = [this](const QString &text) { showRunMessage(text); }},
                         m_container.scheduler());
    m_panel->setObjectName(u"calendar.dayList"_s);
    connect(m_grid, &MonthGrid::daySelected, this, [this](const QDate &day, const QDate &focused) {
        m_focused = focused;
        selectDay(day);
    });
    connect(m_grid, &MonthGrid::pageChanged, this, [this](const QDate &focused) { m_focused = focused; });
    connect(m_grid, &MonthGrid::dayLongPressed, this, &CalendarScreen::openMemo);

    if (m_wide) {
        m_content = new QWidget;
        auto *row = new QHBoxLayout(m_content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(plainScroll(m_grid), 1);
        row->addWidget(new DividerLine(Qt::Vertical));
        m_panel->setFixedWidth(panelWidth);
        row->addWidget(m_panel);
    } else {
        auto *column = new QWidget;
        auto *box = new QVBoxLayout(column);
        // Room to scroll the end of the day clear of the floating button.
        box->setContentsMargins(0, 0, 0, m_addButton->sizeHint().height() + 2 * kAddButtonMargin);
        box->setSpacing(0);
        box->addWidget(m_grid);
        box->addWidget(new DividerLine(Qt::Horizontal));
        box->addWidget(m_panel);
        box->addStretch(1);
        m_content = plainScroll(column);
    }
    body()->layout()->addWidget(m_content);
    refresh();
    placeAddButton();
}

void CalendarScreen::placeAddButton()
{
    const QSize size = m_addButton->sizeHint();
    m_addButton->setGeometry(
        QRect(QPoint(width() - size.width() - kAddButtonMargin, height() - size.height() - kAddButtonMargin), size));
    m_addButton->raise();
}

void CalendarScreen::refresh()
{
    if (!m_watching || m_grid == nullptr)
        return;
    const bool schedule = dayViewMode() == DayViewMode::schedule;
    m_newButton->setVisible(m_wide && schedule);
    m_addButton->setVisible(!m_wide);
    m_addButton->setIcon(schedule ? Icon::add : Icon::addPhoto);
    m_addButton->setTip(schedule ? u"일정 추가"_s : u"사진 담기"_s);
    m_grid->setData(gridData());
    m_panel->setData(panelData());
}

QDate CalendarScreen::selectedDay() const
{
    return m_selected.date();
}

DayViewMode CalendarScreen::dayViewMode() const
{
    return m_photoMode ? m_viewMode : DayViewMode::schedule;
}

MonthGridData CalendarScreen::gridData() const
{
    ThemesById themes;
    for (const EventTheme &theme : m_themes)
        themes.insert(theme.id, theme);
    std::optional<double> height;
    if (m_wide)
        height = std::max(0, this->height() - PageTopBar::barHeight);
    return {.memoDays = memoDaysOf(m_notes),
            .birthdays = m_birthdays,
            .availableHeight = height,
            .focused = m_focused,
            .selected = selectedDay(),
            .wide = m_wide,
            .themes = themes,
            .photoDays = m_photoMode ? photoDaysOf(m_photos) : QSet<QString>{},
            .events = m_events,
            .themeFilter = m_themeFilter,
            .today = veltoNow().date()};
}

DayEventListData CalendarScreen::panelData() const
{
    const QDate day = selectedDay();
    const auto memo =
        std::find_if(m_notes.begin(), m_notes.end(), [&day](const DayNote &note) { return note.day.date() == day; });
    return {.embedded = !m_wide,
            .birthdays = birthdaysOn(m_birthdays, m_selected),
            .memo = memo == m_notes.end() ? std::nullopt : std::optional<QString>(memo->text),
            .day = day,
            .events = eventsOn(m_events, day, m_themeFilter),
            .themes = m_themes,
            .themeFilter = m_themeFilter,
            .photosByEvent = photosByEvent(m_photos),
            .photoFolder = m_photoFolder,
            .counts = DayEventCounts::of(eventsOn(m_events, day), m_themes)};
}

void CalendarScreen::selectDay(const QDate &day)
{
    m_container.notifier(selectedDayProvider).select(QDateTime(day, QTime(0, 0)));
}

void CalendarScreen::goToday()
{
    m_focused = veltoNow().date();
    selectDay(m_focused);
    refresh();
}

void CalendarScreen::openEditor(const std::optional<Event> &event)
{
    (void)showEventEditor(this, m_selected, event);
}

void CalendarScreen::openMemo(const QDate &day)
{
    m_focused = day;
    selectDay(day);
    const std::optional<QPointF> at = m_pointer->position;
    (void)showDayMemoPad(this, QDateTime(day, QTime(0, 0)), at ? std::optional<QPoint>(at->toPoint()) : std::nullopt);
}

void CalendarScreen::addFromButton()
{
    if (dayViewMode() == DayViewMode::schedule)
        openEditor(std::nullopt);
    else
        attachPhotos(selectedDay(), std::nullopt);
}

QCoro::Task<> CalendarScreen::quickAdd(std::optional<QString> themeId, QString title)
{
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->save(quickAddEntry(selectedDay(), themeId, title));
}

QCoro::Task<> CalendarScreen::toggleDone(Event event)
{
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->setDone(event.id, !event.done);
}

QCoro::Task<> CalendarScreen::startEvent(Event event)
{
    const std::optional<Event> ended = otherRunning(m_events, event.id);
    const QPointer<CalendarScreen> self(this);
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->startNow(event.id, veltoNow());
    if (self.isNull())
        co_return;
    showRunMessage(startMessage(event.title, ended ? std::optional<QString>(ended->title) : std::nullopt));
}

QCoro::Task<> CalendarScreen::endEvent(Event event)
{
    const QDateTime now = veltoNow();
    const QPointer<CalendarScreen> self(this);
    const std::shared_ptr<EventRepository> events = m_container.read(eventRepositoryProvider);
    co_await events->endNow(event.id, now);
    if (self.isNull())
        co_return;
    showRunMessage(stopMessage(event.title, event.runMinutes(now).value_or(0)));
}

void CalendarScreen::showRunMessage(const QString &text)
{
    MessageBar::of(this)->show(text, 2s);
}

ScreenAction CalendarScreen::attachPhotos(QDate day, std::optional<QString> eventId)
{
    if (eventId) {
        const QList<DayPhoto> photos = m_container.read(photosProvider).latestOr({});
        const auto linked = std::count_if(photos.begin(), photos.end(),
                                          [&eventId](const DayPhoto &photo) { return photo.eventId == eventId; });
        if (linked >= kPhotosPerEvent) {
            showRunMessage(u"한 일정에는 사진을 4장까지 담을 수 있어요"_s);
            co_return;
        }
    }
    const std::optional<int> attached = co_await showPhotoAttachSheet(this, m_container, day, eventId);
    if (attached.value_or(0) == 0)
        co_return;
    showRunMessage(u"사진 %1장을 담았어요"_s.arg(*attached));
}

void CalendarScreen::openPhotos(const Event &event, const DayPhoto &tapped)
{
    if (!m_photoFolder)
        return;
    const QList<DayPhoto> photos = photosByEvent(m_photos).value(event.id, {tapped});
    if (photos.size() <= 1) {
        openViewer(tapped);
        return;
    }
    const QString eventId = event.id;
    (void)showEventPhotosDialog(
        this, m_container, *m_photoFolder, eventId, event.title,
        [screen = QPointer<CalendarScreen>(this), eventId] {
            if (screen)
                screen->attachPhotos(screen->selectedDay(), eventId);
        },
        [screen = QPointer<CalendarScreen>(this)](const DayPhoto &photo) {
            if (screen)
                screen->openViewer(photo);
        });
}

void CalendarScreen::openViewer(const DayPhoto &photo)
{
    if (!m_photoFolder)
        return;
    (void)pushPage(this, [container = &m_container, photo, folder = *m_photoFolder] {
        return new PhotoViewerScreen(*container, photo.day.date(), photo.id, folder);
    });
}

} // namespace velto
