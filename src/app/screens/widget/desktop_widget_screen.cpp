/*
 * Runs the desktop widget's card. One watcher stores each new set of inputs and calls refresh(),
 * which redraws everything from those inputs plus the selected day and month kept here; the
 * handlers that change only local state call refresh() themselves, while changes to stored state
 * go out through notifiers and launched tasks. Signing out deletes the header and body and signing
 * in builds them again, so the pointers in m_parts are usable only while the signed-in view
 * exists. Pinning makes the window let clicks through except around the pin, and syncPassThrough()
 * and syncGlass() report to the window service only what has changed.
 */
#include "desktop_widget_screen.h"

#include "base/task_launcher.h"
#include "desktop_widget_rules.h"
#include "models/day_photo.h"
#include "models/event_theme.h"
#include "models/time_range.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/data/event_writes.h"
#include "providers/friends/birthday_providers.h"
#include "providers/widget/widget_providers.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widget_card.h"
#include "widget_day_line.h"
#include "widget_drag_area.h"
#include "widget_look.h"
#include "widget_memo_line.h"
#include "widget_month_grid.h"
#include "widget_opacity_bar.h"
#include "widget_signed_out.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/divider_line.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/slider/value_slider.h"
#include "widgets/text_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kRoundButton = 32;
constexpr int kRoundIcon = 18;
constexpr int kPillHeight = 32;
constexpr int kPillPadding = 12;
constexpr int kOpacityToggle = 26;
// The pinned card keeps taking clicks this far around its pin.
constexpr double kReceiveMargin = 6;
constexpr int kLineGap = 8;

constexpr TextLook kDayTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 16, QFont::Bold};
constexpr TextLook kDayCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft, 11.5};
constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};

[[nodiscard]] IconButton::Look roundLook(int size = kRoundButton, int iconSize = kRoundIcon)
{
    return {.size = size, .iconSize = iconSize, .fill = ThemeColor(&VeltoColors::overlayFaint)};
}

// A toggle that is on wears the accent.
void showOn(IconButton *toggle, bool on)
{
    toggle->setInkColor(on ? std::optional(velto(toggle).accent) : std::nullopt);
}

[[nodiscard]] IconButton *roundButton(Icon icon, const QString &tip, const QString &key)
{
    auto *button = new IconButton(icon, tip, roundLook());
    button->setObjectName(key);
    return button;
}

[[nodiscard]] StadiumButton *pill(const QString &label, const QString &key, bool strong)
{
    StadiumButton::Look look{
        .fill = &VeltoColors::overlayFaint, .ink = ThemeColor(&AppColorScheme::onSurface), .padding = kPillPadding};
    // The whole look is replaced, not merged, so the padding has to be given again here.
    if (strong)
        look = {.fill = &VeltoColors::accent, .ink = std::nullopt, .weight = QFont::ExtraBold, .padding = kPillPadding};
    auto *button = new StadiumButton(label, look);
    button->setObjectName(key);
    button->setFixedHeight(kPillHeight);
    return button;
}

// The entry's theme colour in the look's brightness; the accent without a theme.
[[nodiscard]] QColor stripColor(const Event &event, const QList<EventTheme> &themes, const QWidget &widget)
{
    // An entry without a theme id matches nothing, and neither does an id missing from `themes`;
    // both end up with the accent below.
    const auto theme = std::find_if(themes.cbegin(), themes.cend(), [&event](const EventTheme &candidate) {
        return event.themeId && candidate.id == *event.themeId;
    });
    if (theme == themes.cend())
        return velto(&widget).secondaryAccent;
    return theme->colorFor(themeOf(&widget)->brightness);
}

// The first memo of the day with any text, trimmed.
[[nodiscard]] std::optional<QString> memoOn(const QList<DayNote> &notes, const QDate &day)
{
    const QString key = dayKey(day);
    for (const DayNote &note : notes) {
        // A note holding only blanks does not end the search: a later note of the same day can
        // still supply the text.
        const QString text = note.text.trimmed();
        if (dayKey(note.day) == key && !text.isEmpty())
            return text;
    }
    return std::nullopt;
}

// Everything the memo line's builder reads. The opacity belongs here because WidgetMemoLine takes
// it in its constructor, so the same text at another opacity has to compare as different.
struct MemoInputs {
    QString text;
    double opacity = 1;

    friend bool operator==(const MemoInputs &, const MemoInputs &) = default;
};

} // namespace

// The selected day is read once and not watched; from then on the widget keeps its own in
// m_selected until openApp() writes one back. m_month holds the 1st of the month on show, so a
// selected 17 March starts it at 1 March.
DesktopWidgetScreen::DesktopWidgetScreen(state::Container &container, bool side, QWidget *parent)
    : QWidget(parent), m_container(container), m_side(side), m_selected(container.read(selectedDayProvider)),
      m_month(m_selected.year(), m_selected.month(), 1)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *content = new QWidget;
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(16, 14, 16, 14);
    m_main = buildMain();
    m_content->addWidget(m_main);
    m_card = new WidgetCard(content);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_card);

    // Comes last because the callback runs refresh(), which needs the card and the parts built
    // above.
    container.watcher(this)->watch(desktopWidgetInputsProvider, [this](const DesktopWidgetInputs &inputs) {
        m_inputs = inputs;
        refresh();
    });
}

// Fills m_parts as a side effect of building the header and the body, so a rebuild replaces every
// pointer that refresh() uses. The body takes the spare height.
QWidget *DesktopWidgetScreen::buildMain()
{
    auto *main = new QWidget;
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(buildHeader());
    column->addWidget(buildBody(), 1);
    return main;
}

// Swaps the card's content between the signed-in and the signed-out view. Whether m_signedOut
// exists records which one is up, so a refresh without a change of state returns at once and keeps
// the widgets.
void DesktopWidgetScreen::showSignedOut(bool signedOut)
{
    if (signedOut == (m_signedOut != nullptr))
        return;
    if (signedOut) {
        delete m_main;
        m_main = nullptr;
        // The parts were children of m_main and are gone with it; clearing the struct leaves null
        // pointers in place of dangling ones.
        m_parts = {};
        // The button works even if the inputs still say pinned, since passThrough() is false when
        // signed out.
        m_signedOut = new WidgetSignedOut([this] { openApp(); });
        m_content->addWidget(m_signedOut);
        return;
    }
    delete m_signedOut;
    m_signedOut = nullptr;
    // The new parts start out without a day or month; refresh(), which made this call, fills them
    // in right after.
    m_main = buildMain();
    m_content->addWidget(m_main);
}

QWidget *DesktopWidgetScreen::buildHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    m_parts.pin = new IconButton(Icon::pushPin, {}, roundLook());
    m_parts.pin->setObjectName(u"widget-pin"_s);
    connect(m_parts.pin, &IconButton::clicked, this, &DesktopWidgetScreen::togglePin);
    m_parts.drag = new WidgetDragArea;
    connect(m_parts.drag, &WidgetDragArea::dragBegun, this, &DesktopWidgetScreen::startDrag);
    IconButton *previous = roundButton(Icon::chevronLeft, u"이전 달"_s, u"widget-prev"_s);
    connect(previous, &IconButton::clicked, this, [this] { turnMonth(-1); });
    IconButton *next = roundButton(Icon::chevronRight, u"다음 달"_s, u"widget-next"_s);
    connect(next, &IconButton::clicked, this, [this] { turnMonth(1); });
    StadiumButton *today = pill(u"오늘"_s, u"widget-today"_s, false);
    connect(today, &StadiumButton::clicked, this, &DesktopWidgetScreen::goToday);

    row->addWidget(m_parts.pin);
    row->addWidget(m_parts.drag, 1);
    // The pin is left out on purpose: refresh() closes these controls to the mouse while pinned,
    // and the pin must stay clickable to undo that.
    m_parts.headerControls = {m_parts.drag, previous, next, today};
    for (QWidget *control : {previous, next})
        row->addWidget(control);
    row->addWidget(today);
    // The side form gets separate buttons to open the app and to close the widget. The other form
    // has one pill, because there openApp() itself turns the widget off.
    if (m_side) {
        IconButton *open = roundButton(Icon::calendar, u"앱 열기"_s, u"widget-open-app"_s);
        connect(open, &IconButton::clicked, this, [this] { openApp(); });
        IconButton *close = roundButton(Icon::close, u"위젯 닫기"_s, u"widget-close"_s);
        connect(close, &IconButton::clicked, this, &DesktopWidgetScreen::closeWidget);
        row->addWidget(open);
        row->addWidget(close);
        m_parts.headerControls << open << close;
    } else {
        StadiumButton *open = pill(u"앱 열기"_s, u"widget-open-app"_s, true);
        connect(open, &StadiumButton::clicked, this, [this] { openApp(); });
        row->addWidget(open);
        m_parts.headerControls << open;
    }
    return header;
}

QWidget *DesktopWidgetScreen::buildBody()
{
    m_parts.body = new QWidget;
    auto *column = new QVBoxLayout(m_parts.body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_parts.grid = new WidgetMonthGrid;
    connect(m_parts.grid, &WidgetMonthGrid::dayPressed, this, &DesktopWidgetScreen::select);
    auto *divider = new DividerLine(Qt::Horizontal);
    divider->setObjectName(u"widget-divider"_s);

    m_parts.dayTitle = new TextView({}, kDayTitleLook);
    m_parts.dayTitle->setObjectName(u"widget-day-title"_s);
    m_parts.dayTitle->setElided(true);
    m_parts.dayCount = new TextView({}, kDayCountLook);
    m_parts.dayCount->setObjectName(u"widget-day-count"_s);
    m_parts.opacityToggle = new IconButton(Icon::visibility, u"투명도 조절"_s, roundLook(kOpacityToggle, 16));
    m_parts.opacityToggle->setObjectName(u"widget-opacity-toggle"_s);
    connect(m_parts.opacityToggle, &IconButton::clicked, this, [this] {
        if (passThrough())
            return;
        m_opacityBarOpen = !m_opacityBarOpen;
        refresh();
    });
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 10, 0, 6);
    titleRow->setSpacing(8);
    titleRow->addWidget(m_parts.dayTitle, 1);
    titleRow->addWidget(m_parts.dayCount);
    titleRow->addWidget(m_parts.opacityToggle);

    m_parts.opacityBar = new WidgetOpacityBar;
    ValueSlider *slider = m_parts.opacityBar->slider();
    // While the slider is held, each step goes to the mode notifier below, but m_sliding stops
    // syncGlass() from launching a window call per step.
    connect(slider, &QAbstractSlider::sliderPressed, this, [this] { m_sliding = true; });
    connect(slider, &QAbstractSlider::valueChanged, this, [this](int step) {
        m_container.notifier(widgetModeProvider).setOpacity(WidgetOpacityBar::opacityAt(step));
    });
    // The flag has to be cleared before refresh(), or syncGlass() would still hold back the final
    // strength.
    connect(slider, &QAbstractSlider::sliderReleased, this, [this] {
        m_sliding = false;
        refresh();
    });

    m_parts.lines = new KeyedList;
    m_parts.lines->setSpacing(kLineGap);
    m_parts.scroll = new ScrollPane(ScrollPane::Height::room);
    m_parts.scroll->column()->addWidget(m_parts.lines);
    m_parts.scroll->column()->addStretch();
    m_parts.empty = new TextView(u"이 날은 일정이 없어요"_s, kEmptyLook);
    m_parts.empty->setObjectName(u"widget-empty"_s);
    m_parts.empty->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    column->addWidget(m_parts.grid);
    column->addSpacing(6);
    column->addWidget(divider);
    column->addLayout(titleRow);
    column->addWidget(m_parts.opacityBar);
    // The list and the empty text both stretch, and showDay() shows exactly one of them, so they
    // take turns in the same space.
    column->addWidget(m_parts.scroll, 1);
    column->addWidget(m_parts.empty, 1);
    return m_parts.body;
}

// The null check covers a palette change that arrives before the constructor has made the card,
// which refresh() needs.
void DesktopWidgetScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Strip and toggle colours follow the look.
    if (event->type() == QEvent::PaletteChange && m_card != nullptr)
        refresh();
}

// The single test for clicks passing through. A signed-out card has no pin to release it with, so
// it counts as unpinned whatever the stored flag says.
bool DesktopWidgetScreen::passThrough() const
{
    return m_inputs.pinned && !m_inputs.signedOut;
}

// Redraws the card from m_inputs, m_selected and m_month. The order matters: opacity, photo and
// glass apply to both views and so come before the signed-out return, and showSignedOut() must run
// before anything touches m_parts, as it may delete or rebuild them.
void DesktopWidgetScreen::refresh()
{
    // Read anew on each call, so the mark for today moves with the first refresh after midnight.
    const QDate today = veltoNow().date();
    const bool through = passThrough();
    const WidgetLook look = WidgetLook::of(m_inputs.opacity);

    m_card->setCardOpacity(m_inputs.opacity);
    m_card->setPhoto(m_inputs.background, m_inputs.photoFile);
    showSignedOut(m_inputs.signedOut);
    // Once the layout has placed the pin; by then the card may show the signed-out view instead.
    QMetaObject::invokeMethod(
        this, [this] { syncPassThrough(); }, Qt::QueuedConnection);
    syncGlass();
    if (m_inputs.signedOut)
        return;

    m_parts.pin->setIcon(through ? Icon::pushPinFilled : Icon::pushPin);
    showOn(m_parts.pin, through);
    m_parts.pin->setTip(through ? u"압정 빼기 (위젯을 다시 쓸 수 있어요)"_s : u"압정 꽂기 (클릭이 뒤로 통과해요)"_s);
    m_parts.drag->setMonth(m_month);

    QSet<QString> memoDays;
    for (const DayNote &note : std::as_const(m_inputs.notes))
        memoDays.insert(dayKey(note.day));
    m_parts.grid->show({.month = m_month,
                        .selected = m_selected,
                        .today = today,
                        .events = m_inputs.events,
                        .memoDays = memoDays,
                        .birthdays = m_inputs.birthdays,
                        .look = look});
    showDay();
    // A pinned card lets the pointer through everywhere but on its pin.
    QList<QWidget *> passive = m_parts.body->findChildren<QWidget *>();
    // findChildren() lists the descendants but not the body itself. The list is gathered after
    // showDay() so that lines made just now are included.
    passive << m_parts.body << m_parts.headerControls;
    // Runs for both values, so unpinning gives the mouse back to the same controls.
    for (QWidget *control : std::as_const(passive))
        control->setAttribute(Qt::WA_TransparentForMouseEvents, through);

    showOn(m_parts.opacityToggle, m_opacityBarOpen);
    m_parts.opacityBar->setVisible(m_opacityBarOpen);
    m_parts.opacityBar->setOpacityValue(m_inputs.opacity);
}

// Lists the memo first, then birthdays, then events. The count beside the title leaves birthdays
// out: a memo, two birthdays and three events make six lines under "일정 3개 · 메모".
void DesktopWidgetScreen::showDay()
{
    const QList<Event> events = eventsOnDay(m_inputs.events, m_selected);
    const QList<BirthdayEntry> birthdays = birthdaysOn(m_inputs.birthdays, m_selected);
    const std::optional<QString> memo = memoOn(m_inputs.notes, m_selected);
    m_parts.dayTitle->setText(widgetDayTitle(m_selected));
    m_parts.dayCount->setText(dayCountText(events.size(), memo.has_value()));

    // Reads m_selected when clicked, not when the line is built, so a line that outlives a change
    // of day opens the current one.
    const auto open = [this] { openApp(m_selected); };
    QList<KeyedItem> items;
    if (memo) {
        items.append(
            KeyedItem(u"widget-memo-"_s + dayKey(m_selected), MemoInputs{*memo, m_inputs.opacity},
                      [](const MemoInputs &inputs) { return new WidgetMemoLine(inputs.text, inputs.opacity); }));
    }
    // Made from the same list in the same order, so index i below pairs each key with its
    // birthday.
    const QStringList birthdayKeys = birthdayLineKeys(birthdays);
    for (qsizetype i = 0; i < birthdays.size(); ++i) {
        const WidgetDayLineData line{.id = {},
                                     .title = birthdays.at(i).title(),
                                     .subtitle = u"생일"_s,
                                     .memo = {},
                                     .strip = velto(this).birthday,
                                     .done = false,
                                     .checkable = false};
        const QString key = birthdayKeys.at(i);
        items.append(KeyedItem(key, line, [open, key](const WidgetDayLineData &shown) {
            // A birthday has no done state to store, hence the empty callback to go with
            // `checkable` false.
            auto *widget = new WidgetDayLine(shown, open, [] {});
            widget->setObjectName(key);
            return widget;
        }));
    }
    for (const Event &event : events) {
        const WidgetDayLineData line{.id = event.id,
                                     .title = event.title,
                                     .subtitle = eventLineSubtitle(event),
                                     .memo = event.memo,
                                     .strip = stripColor(event, m_inputs.themes, *this),
                                     .done = event.done,
                                     .checkable = true};
        items.append(KeyedItem(u"widget-event-"_s + event.id, line, [this, open](const WidgetDayLineData &shown) {
            // Id and state come from the data the line was built with, so a line shown as done
            // asks for false and an open one for true.
            auto *widget = new WidgetDayLine(shown, open, [this, id = shown.id, done = shown.done] {
                if (passThrough())
                    return;
                // Not awaited: the event stream shows the stored state either way.
                launchTask(setEventDone(m_container, id, !done));
            });
            widget->setObjectName(u"widget-event-"_s + shown.id);
            return widget;
        }));
    }
    // Has to be worked out before the move below, after which the contents of `items` can't be
    // relied on.
    const bool hasLines = !items.isEmpty();
    m_parts.lines->setItems(std::move(items));
    m_parts.scroll->setVisible(hasLines);
    m_parts.empty->setVisible(!hasLines);
}

// Moves only the month on show; the selected day and its lines stay. As m_month is a 1st,
// addMonths() never has to shorten the day: 1 January less one month is 1 December of the year
// before.
void DesktopWidgetScreen::turnMonth(int months)
{
    if (passThrough())
        return;
    m_month = m_month.addMonths(months);
    refresh();
}

// Sets both the day and the month, so today's cell is in view even after paging far away.
void DesktopWidgetScreen::goToday()
{
    if (passThrough())
        return;
    m_selected = veltoNow().date();
    m_month = QDate(m_selected.year(), m_selected.month(), 1);
    refresh();
}

void DesktopWidgetScreen::select(const QDate &day)
{
    if (passThrough())
        return;
    m_selected = day;
    refresh();
}

// Hands the day to the app's own selection before the app comes up, falling back to m_selected
// when none is given. The side form asks the window service to focus the app and stays open; the
// other form leaves widget mode instead.
void DesktopWidgetScreen::openApp(std::optional<QDate> day)
{
    if (passThrough())
        return;
    m_container.notifier(selectedDayProvider).select(day.value_or(m_selected));
    if (m_side)
        launchTask(m_container.read(widgetWindowProvider)->focusApp());
    else
        launchTask(m_container.notifier(widgetModeProvider).setMode(WidgetMode::off));
}

void DesktopWidgetScreen::closeWidget()
{
    if (passThrough())
        return;
    launchTask(m_container.notifier(widgetModeProvider).setMode(WidgetMode::off));
}

// Has no pass-through guard, unlike the other buttons, because this is the way out of the pinned
// state. The pin exists only in the signed-in view, where passThrough() equals the stored flag.
void DesktopWidgetScreen::togglePin()
{
    launchTask(m_container.notifier(widgetModeProvider).setPinned(!passThrough()));
}

// Asks the mode provider for its present state instead of using m_inputs, which is a copy from the
// watcher's last call.
void DesktopWidgetScreen::startDrag()
{
    if (m_container.read(widgetModeProvider).pinned)
        return;
    launchTask(m_container.read(widgetWindowProvider)->startDrag());
}

// Brings the window in line with the card, comparing against the last state sent so that repeated
// refreshes launch nothing new. It runs queued, so it looks at the state at that moment and not at
// the one refresh() saw.
void DesktopWidgetScreen::syncPassThrough()
{
    // As the card is now: only a card showing its pin lets clicks pass.
    if (!passThrough()) {
        // Nothing needs taking back unless pass-through was last sent as on; a card that was never
        // pinned makes no call here.
        if (m_lastPassThrough != true) {
            m_lastPassThrough = false;
            return;
        }
        m_lastPassThrough = false;
        // Forgotten along with the state, so the next pinning starts without an old rectangle.
        m_lastReceiveRect.reset();
        launchTask(m_container.read(widgetWindowProvider)->setPassThrough(false));
        return;
    }
    // Before layout the pin has no size and would yield a useless area. Nothing is recorded here,
    // so a later refresh tries again.
    if (m_parts.pin->size().isEmpty())
        return;
    // The area is in window coordinates: a 32 by 32 pin at (16, 14) gives a 44 by 44 rectangle at
    // (10, 8).
    const QRectF receive = QRectF(QPointF(m_parts.pin->mapTo(window(), QPoint())), QSizeF(m_parts.pin->size()))
                               .adjusted(-kReceiveMargin, -kReceiveMargin, kReceiveMargin, kReceiveMargin);
    // The rectangle is compared too, so a pin that has moved while pinned is reported again.
    if (m_lastPassThrough == true && m_lastReceiveRect == receive)
        return;
    m_lastPassThrough = true;
    m_lastReceiveRect = receive;
    launchTask(m_container.read(widgetWindowProvider)->setPassThrough(true, receive));
}

// Sends the glass strength only when it differs from the last one and no slide is under way; a
// drag from 0.9 to 0.6 thus sends 0.6 after release, not the steps between.
void DesktopWidgetScreen::syncGlass()
{
    const double strength = m_inputs.opacity;
    if (m_sliding || m_lastGlass == strength)
        return;
    // Recorded before the queued call runs, so another refresh in the meantime does not queue the
    // same strength twice.
    m_lastGlass = strength;
    // Queued to run once control is back in the event loop, with the strength captured by value.
    // Having `this` as context drops the call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, strength] { launchTask(m_container.read(widgetWindowProvider)->setGlassStrength(strength)); },
        Qt::QueuedConnection);
}

} // namespace velto
