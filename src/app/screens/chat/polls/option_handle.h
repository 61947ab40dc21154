#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// The handle a poll option is moved by, the only part of its card that drags it. The pointer drags
// from it; with the focus on it, Up and Down move the option by one place.
class OptionHandle : public Pressable
{
    Q_OBJECT

public:
    explicit OptionHandle(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {36, 44}; }

Q_SIGNALS:
    // The pointer, held down on the handle, is now here (global).
    void draggedTo(QPoint global);
    // It let go here.
    void droppedAt(QPoint global);
    void stepped(int delta);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_dragging = false;
};

} // namespace velto
