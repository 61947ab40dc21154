#pragma once

#include <QAbstractButton>

class QPainterPath;

namespace velto {

// The base of every control a person presses. It knows whether the pointer is over it, whether it
// is held and whether the keyboard's focus is on it, and draws that the way the toolkit does: a
// layer of the control's ink over its shape (8 % hovered, 10 % focused or held) and, for focus that
// came from the keyboard, the focus ring. Space and Enter press it; Tab reaches it; it reads as a
// button to assistive technology, named by its text unless given an accessible name; disabled it
// takes no pointer and shows the arrow.
class Pressable : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Pressable(QWidget *parent = nullptr);

    [[nodiscard]] bool isHovered() const { return m_hovered; }
    // Focus from the keyboard shows the ring; focus from a click does not.
    [[nodiscard]] bool showsFocusRing() const { return hasFocus() && m_keyboardFocus; }

protected:
    // The state layer and, when due, the focus ring over `shape` (in widget pixels).
    void paintStates(QPainter &painter, const QPainterPath &shape, const QColor &ink) const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_hovered = false;
    bool m_keyboardFocus = false;
};

} // namespace velto
