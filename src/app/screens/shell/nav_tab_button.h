#pragma once

#include "models/nav_tab.h"
#include "widgets/desktop/pressable.h"

#include <QPointer>

namespace velto {

class UnreadBadge;

// One tab in a bar: knows its tab, whether it is selected, and carries the unread badge on the
// social tab. The bars draw it in their own ways. The badge stands on the bar beside the tab, so
// that it may reach past the tab's edges instead of covering its glyph.
class NavTabButton : public Pressable
{
    Q_OBJECT

public:
    NavTabButton(NavTab tab, QWidget *parent = nullptr);
    ~NavTabButton() override;

    [[nodiscard]] NavTab tab() const { return m_tab; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Only the social tab shows the count.
    void setUnread(int count);
    [[nodiscard]] UnreadBadge *badge() const;

protected:
    // Where the badge's top left corner goes, in the tab's own pixels.
    [[nodiscard]] virtual QPoint badgePlace() const = 0;
    // On the top right corner of `glyph`, covering only that corner and clear of the tab's top edge.
    [[nodiscard]] static QPoint overCorner(const QRectF &glyph);
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeBadge();

    NavTab m_tab;
    bool m_selected = false;
    QPointer<UnreadBadge> m_badge;
};

} // namespace velto
