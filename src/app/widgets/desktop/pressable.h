#pragma once

#include <QAbstractButton>

class QPainterPath;

namespace velto {

// The base of every control a person presses. It knows whether the pointer is over it, whether it
// is held and whether the keyboard's focus is on it, and draws that the way the toolkit does: a
// layer of the control's ink over its shape (8 % hovered, 10 % focused or held) and, for focus that
// came from the keyboard, the focus ring. Tab reaches it, a click does not take the focus; Space
// and Enter press it; it reads as a button to assistive technology, named by its text unless given
// an accessible name; disabled it takes no pointer, shows the arrow and is drawn faded.
class Pressable : public QAbstractButton
{
    Q_OBJECT

public:
    // The toolkit's disabled look: the control, or its ink, at this opacity.
    static constexpr double disabledOpacity = 0.38;

    explicit Pressable(QWidget *parent = nullptr);

    [[nodiscard]] bool isHovered() const { return m_hovered; }
    // Focus from the keyboard shows the ring; focus given any other way does not.
    [[nodiscard]] bool showsFocusRing() const;

protected:
    // The state layer and, when due, the focus ring over `shape` (in widget pixels).
    void paintStates(QPainter &painter, const QPainterPath &shape, const QColor &ink) const;
    // The opacity to draw the whole control at: 1, or disabledOpacity while disabled.
    [[nodiscard]] double enabledOpacity() const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_hovered = false;
};

} // namespace velto
