#pragma once

#include "models/nav_tab.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class BottomBar;
class HomeSidebar;

// The frame around the five main screens once the user is let in: one tab at a time, chosen from
// a side bar in a wide window or a bottom bar in a narrow one, or by a screen's tab request. Only
// the selected tab's screen exists; it is made when its tab is chosen and dropped when another
// is. Crossing the width at which the bars change moves the screen over, so that work in it is
// not lost.
class HomeShell : public QWidget
{
    Q_OBJECT

public:
    // From this width in logical pixels on, the side bar.
    static constexpr int wideWidth = 800;
    static inline const QString collapsedKey = QStringLiteral("nav_sidebar_collapsed");

    explicit HomeShell(state::Container &container, QWidget *parent = nullptr);
    ~HomeShell() override;

    [[nodiscard]] NavTab selectedTab() const { return m_tab; }
    [[nodiscard]] QWidget *tabScreen() const { return m_screen; }
    [[nodiscard]] bool isSidebarCollapsed() const { return m_collapsed; }
    // The bar in use; the other one does not exist.
    [[nodiscard]] HomeSidebar *sidebar() const;
    [[nodiscard]] BottomBar *bottomBar() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTab(NavTab tab);
    void arrange();
    void toggleCollapsed();
    [[nodiscard]] QCoro::Task<> loadCollapsed();

    state::Container &m_container;
    NavTab m_tab = NavTab::calendar;
    bool m_collapsed = false;
    bool m_collapsedChosen = false; // toggled since the shell was made
    int m_unread = 0;
    std::optional<bool> m_wide;
    QWidget *m_screen;
    QPointer<HomeSidebar> m_sidebar;
    QPointer<QWidget> m_divider;
    QPointer<BottomBar> m_bottomBar;
};

} // namespace velto
