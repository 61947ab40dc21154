#pragma once

#include "models/nav_tab.h"

#include <QAbstractButton>

namespace velto {

class UnreadBadge;

// One tab in a bar: knows its tab, whether it is selected, and carries the unread badge on the
// social tab. The bars draw it in their own ways.
class NavTabButton : public QAbstractButton
{
    Q_OBJECT

public:
    NavTabButton(NavTab tab, QWidget *parent = nullptr);

    [[nodiscard]] NavTab tab() const { return m_tab; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Only the social tab shows the count.
    void setUnread(int count);
    [[nodiscard]] UnreadBadge *badge() const { return m_badge; }

protected:
    // Puts the badge where the bar wants it; called whenever its size or place may have changed.
    virtual void placeBadge() = 0;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    NavTab m_tab;
    bool m_selected = false;
    UnreadBadge *m_badge = nullptr;
};

} // namespace velto
