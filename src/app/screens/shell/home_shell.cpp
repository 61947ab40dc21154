#include "home_shell.h"

#include "base/task_launcher.h"
#include "bottom_bar.h"
#include "home_sidebar.h"
#include "providers/chat/chat_inbox_provider.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/shell/shell_providers.h"
#include "services/prefs/preference_store.h"
#include "state/state.h"
#include "tab_screens.h"
#include "widgets/divider_line.h"

#include <QBoxLayout>

namespace velto {

HomeShell::HomeShell(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_screen(createTabScreen(m_tab, this))
{
    arrange();
    state::Watcher *watcher = container.watcher(this);
    watcher->watch(navTabRequestProvider, [this](const std::optional<NavTab> &request) {
        if (!request)
            return;
        setTab(*request);
        m_container.notifier(navTabRequestProvider).clear();
    });
    // Watched only so that the room list, and with it the badge, stays fresh while the shell exists.
    watcher->watch(chatInboxProvider, [](std::monostate) {});
    watcher->watch(unreadTotalProvider, [this](int count) {
        m_unread = count;
        if (m_sidebar)
            m_sidebar->setUnread(count);
        if (m_bottomBar)
            m_bottomBar->setUnread(count);
    });
    launchTask(loadCollapsed(), this);
}

HomeShell::~HomeShell() = default;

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
        m_sidebar->setSelected(m_tab);
        m_sidebar->setUnread(m_unread);
        connect(m_sidebar, &HomeSidebar::tabChosen, this, &HomeShell::setTab);
        connect(m_sidebar, &HomeSidebar::collapseToggled, this, &HomeShell::toggleCollapsed);
        m_divider = new DividerLine(Qt::Vertical, this);
        box->addWidget(m_sidebar);
        box->addWidget(m_divider);
        box->addWidget(m_screen, 1);
        m_sidebar->show();
        m_divider->show();
    } else {
        m_bottomBar = new BottomBar(this);
        m_bottomBar->setSelected(m_tab);
        m_bottomBar->setUnread(m_unread);
        connect(m_bottomBar, &BottomBar::tabChosen, this, &HomeShell::setTab);
        box->addWidget(m_screen, 1);
        box->addWidget(m_bottomBar);
        m_bottomBar->show();
    }
    box->activate();
}

void HomeShell::setTab(NavTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    QWidget *next = createTabScreen(tab, this);
    delete layout()->replaceWidget(m_screen, next);
    delete m_screen;
    m_screen = next;
    m_screen->show();
    if (m_sidebar)
        m_sidebar->setSelected(tab);
    if (m_bottomBar)
        m_bottomBar->setSelected(tab);
}

void HomeShell::toggleCollapsed()
{
    m_collapsedChosen = true;
    m_collapsed = !m_collapsed;
    if (m_sidebar)
        m_sidebar->setCollapsed(m_collapsed);
    // A failed write only means the next start shows the bar as it was.
    launchTask(PreferenceStore().setBool(collapsedKey, m_collapsed));
}

QCoro::Task<> HomeShell::loadCollapsed()
{
    const QPointer<HomeShell> self(this);
    const PreferenceStore store;
    const bool collapsed = (co_await store.getBool(collapsedKey)).valueOr(false);
    // A choice the user made while the flag was loading is newer than the stored one.
    if (!self || m_collapsedChosen || collapsed == m_collapsed)
        co_return;
    m_collapsed = collapsed;
    if (m_sidebar)
        m_sidebar->setCollapsed(collapsed);
}

} // namespace velto
