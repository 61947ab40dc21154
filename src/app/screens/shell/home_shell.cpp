#include "home_shell.h"

#include "base/task_launcher.h"
#include "bottom_bar.h"
#include "home_sidebar.h"
#include "providers/chat/chat_inbox_provider.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/shell/shell_providers.h"
#include "providers/shell/tour_providers.h"
#include "providers/widget/widget_providers.h"
#include "state/state.h"
#include "tab_screens.h"
#include "tour_overlay.h"
#include "widgets/divider_line.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"
#include "widgets/tour/tour_mark.h"
#include "widgets/tour/tour_scope.h"

#include <QBoxLayout>

#include <chrono>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {

namespace {

// From a tab being shown to its tour.
constexpr std::chrono::milliseconds tourDelay = 600ms;

// The tour's step for the navigation is whichever bar is shown.
void markAsMenu(QWidget *bar)
{
    bar->setObjectName(u"shell.menu"_s);
    TourMark::on(bar);
}

} // namespace

HomeShell::HomeShell(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_stack(new Navigator(createTabScreen(m_tab, container), this)),
      m_tour(new TourOverlay(container, this))
{
    setTourScope(this, container.read(tourRegistryProvider));
    // A tour left running by a shell before this one points at controls that are gone.
    container.notifier(tourControllerProvider).dismiss();
    // The bars wait for the shell's first size (resizeEvent): made here, they would be made for a
    // shell of no width yet, the bottom bar, and at once again for the real width.
    state::Watcher *watcher = container.watcher(this);
    watcher->watch(navTabRequestProvider, [this](const std::optional<NavTab> &request) {
        if (!request)
            return;
        setTab(*request);
        m_container.notifier(navTabRequestProvider).clear();
    });
    // Watched only so that the room list, and with it the badge, stays fresh while the shell exists.
    watcher->watch(chatInboxProvider, [](std::monostate) {});
    // Keeps the phone widgets' publisher alive while the shell exists.
    watcher->watch(phoneWidgetPublisherProvider, [](std::monostate) {});
    watcher->watchAll(unreadTotalProvider, sidebarCollapsedProvider,
                      [this](int unread, bool collapsed) { showBars(unread, collapsed); });
    scheduleTour();
}

HomeShell::~HomeShell() = default;

QWidget *HomeShell::tabScreen() const
{
    return m_stack->firstPage();
}

HomeSidebar *HomeShell::sidebar() const
{
    return m_sidebar;
}

BottomBar *HomeShell::bottomBar() const
{
    return m_bottomBar;
}

void HomeShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
    m_tour->setGeometry(rect());
    // Messages stand above the bottom bar, not over it.
    if (MessageBar *messages = MessageBar::of(this))
        messages->keepAbove(m_bottomBar);
}

void HomeShell::arrange()
{
    const bool wide = width() >= wideWidth;
    if (m_wide == wide)
        return;
    m_wide = wide;
    // The widgets stay children of the shell; only the box around them is made anew.
    delete layout();
    delete m_sidebar;
    delete m_divider;
    delete m_bottomBar;

    auto *box = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    if (wide) {
        m_sidebar = new HomeSidebar(m_collapsed, this);
        markAsMenu(m_sidebar);
        m_sidebar->setSelected(m_tab);
        m_sidebar->setUnread(m_unread);
        connect(m_sidebar, &HomeSidebar::tabChosen, this, &HomeShell::setTab);
        connect(m_sidebar, &HomeSidebar::collapseToggled, this,
                [this] { m_container.notifier(sidebarCollapsedProvider).toggle(); });
        m_divider = new DividerLine(Qt::Vertical, this);
        box->addWidget(m_sidebar);
        box->addWidget(m_divider);
        box->addWidget(m_stack, 1);
        m_sidebar->show();
        m_divider->show();
    } else {
        m_bottomBar = new BottomBar(this);
        markAsMenu(m_bottomBar);
        m_bottomBar->setSelected(m_tab);
        m_bottomBar->setUnread(m_unread);
        connect(m_bottomBar, &BottomBar::tabChosen, this, &HomeShell::setTab);
        box->addWidget(m_stack, 1);
        box->addWidget(m_bottomBar);
        m_bottomBar->show();
    }
    box->activate();
    m_tour->raise();
}

void HomeShell::setTab(NavTab tab)
{
    if (tab == m_tab)
        return;
    m_container.notifier(tourControllerProvider).dismiss();
    m_tab = tab;
    auto *next = new Navigator(createTabScreen(tab, m_container), this);
    if (QLayout *box = layout())
        delete box->replaceWidget(m_stack, next);
    delete m_stack;
    m_stack = next;
    m_stack->show();
    if (HomeSidebar *sidebar = m_sidebar)
        sidebar->setSelected(tab);
    if (BottomBar *bottomBar = m_bottomBar)
        bottomBar->setSelected(tab);
    m_tour->raise();
    scheduleTour();
}

void HomeShell::scheduleTour()
{
    // The timer ends with the shell.
    m_tourTimer = m_container.scheduler().once(tourDelay, [this, tab = m_tab] {
        if (m_tab != tab || !Navigator::isInFront(m_stack->firstPage()))
            return;
        launchTask(m_container.notifier(tourControllerProvider).maybeStart(tab.name()));
    });
}

void HomeShell::showBars(int unread, bool collapsed)
{
    m_unread = unread;
    m_collapsed = collapsed;
    if (HomeSidebar *sidebar = m_sidebar) {
        sidebar->setUnread(unread);
        sidebar->setCollapsed(collapsed);
    }
    if (BottomBar *bottomBar = m_bottomBar)
        bottomBar->setUnread(unread);
}

} // namespace velto
