#pragma once

#include "base/scheduler.h"
#include "models/nav_tab.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class BottomBar;
class HomeSidebar;
class Navigator;
class TourOverlay;

// The frame around the five main screens once the user is let in: one tab at a time, chosen from
// a side bar in a wide window or a bottom bar in a narrow one, or by a screen's tab request. Each
// tab is a stack of pages with its screen at the bottom; only the selected tab's stack exists, made
// when its tab is chosen and dropped when another is. Crossing the width at which the bars change
// moves the stack over, so that work in it is not lost. A tab's guided tour starts shortly after the
// tab is shown, over the whole shell, and ends when the user leaves the tab.
class HomeShell : public QWidget
{
    Q_OBJECT

public:
    // From this width in logical pixels on, the side bar.
    static constexpr int wideWidth = 800;

    explicit HomeShell(state::Container &container, QWidget *parent = nullptr);
    ~HomeShell() override;

    [[nodiscard]] NavTab selectedTab() const { return m_tab; }
    // The selected tab's screen, the first page of its stack.
    [[nodiscard]] QWidget *tabScreen() const;
    [[nodiscard]] Navigator *tabStack() const { return m_stack; }
    [[nodiscard]] bool isSidebarCollapsed() const { return m_collapsed; }
    // The bar in use; the other one does not exist, and neither does before the shell's first size.
    [[nodiscard]] HomeSidebar *sidebar() const;
    [[nodiscard]] BottomBar *bottomBar() const;
    [[nodiscard]] TourOverlay *tourOverlay() const { return m_tour; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTab(NavTab tab);
    // Starts the tab's tour after a moment, unless by then another tab is shown or something
    // covers the tab; a later scheduling replaces it.
    void scheduleTour();
    void arrange();
    // The unread count and whether the side bar is folded, in the bar in use and for the next one.
    void showBars(int unread, bool collapsed);

    state::Container &m_container;
    NavTab m_tab = NavTab::calendar;
    bool m_collapsed = false;
    int m_unread = 0;
    std::optional<bool> m_wide;
    Navigator *m_stack;
    QPointer<HomeSidebar> m_sidebar;
    QPointer<QWidget> m_divider;
    QPointer<BottomBar> m_bottomBar;
    TourOverlay *m_tour;
    Timer m_tourTimer;
};

} // namespace velto
