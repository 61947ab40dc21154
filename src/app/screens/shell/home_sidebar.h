#pragma once

#include "models/nav_tab.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velto {

class SidebarItem;

// The side bar of a wide window: the logo and name, the capture button and the other four tabs.
// Collapsed, it keeps the glyphs alone.
class HomeSidebar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int expandedWidth = 176;
    static constexpr int collapsedWidth = 68;

    explicit HomeSidebar(bool collapsed, QWidget *parent = nullptr);

    [[nodiscard]] bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    void setSelected(NavTab tab);
    void setUnread(int count);
    [[nodiscard]] const QList<SidebarItem *> &items() const { return m_items; }

Q_SIGNALS:
    void tabChosen(velto::NavTab tab);
    void collapseToggled();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    // Adds the logo, the name and the capture button; the height of the first row.
    [[nodiscard]] int addHeader(QVBoxLayout *column);

    bool m_collapsed;
    NavTab m_selected = NavTab::calendar;
    int m_unread = 0;
    QWidget *m_content = nullptr;
    QList<SidebarItem *> m_items;
};

} // namespace velto
