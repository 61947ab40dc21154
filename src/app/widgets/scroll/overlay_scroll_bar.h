#pragma once

#include "widgets/motion/animated.h"

#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QScrollBar;

namespace velto {

// The program's scroll bar: a slim rounded thumb in the theme's colours, laid over the edge of a
// scroll area instead of beside it, so the content keeps its width whether it scrolls or not. It
// takes over the area's bar of its orientation: Qt's own is switched off and keeps counting range
// and value, this one shows them. Shown only while there is something to scroll. The thumb widens
// under the pointer and darkens while held; dragging it scrolls. Only the thumb takes the pointer:
// the rest of the edge belongs to the content underneath.
class OverlayScrollBar final : public QWidget
{
    Q_OBJECT

public:
    // How far the bar reaches into the area from its edge.
    static constexpr int depth = 10;
    static constexpr int restWidth = 4;
    static constexpr int hoverWidth = 8;
    // The room at either end by default, so the round thumb never touches the area's ends.
    static constexpr int defaultEndRoom = 4;
    static constexpr int minThumbLength = 28;

    explicit OverlayScrollBar(QAbstractScrollArea *area, Qt::Orientation orientation = Qt::Vertical);

    // The area's bar of that orientation, if one was laid over it.
    [[nodiscard]] static OverlayScrollBar *of(const QAbstractScrollArea *area,
                                              Qt::Orientation orientation = Qt::Vertical);

    // Keeps `start` and `end` pixels of the edge free (top and bottom, or left and right), where a
    // rounded corner of what holds the area bends.
    void setEndRoom(int start, int end);

    [[nodiscard]] Qt::Orientation orientation() const { return m_orientation; }
    // The thumb in the bar's pixels; empty while there is nothing to scroll.
    [[nodiscard]] QRect thumbRect() const;
    [[nodiscard]] bool isHeld() const { return m_held; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    [[nodiscard]] QScrollBar *bar() const;
    [[nodiscard]] int along(QPoint point) const;
    [[nodiscard]] int trackLength() const;
    [[nodiscard]] int thumbLength() const;
    void place();
    void follow();
    void setHovered(bool hovered);

    QPointer<QAbstractScrollArea> m_area;
    Qt::Orientation m_orientation;
    int m_startRoom = defaultEndRoom;
    int m_endRoom = defaultEndRoom;
    bool m_hovered = false;
    bool m_held = false;
    int m_grabAt = 0;
    int m_grabValue = 0;
    Animated<double> m_width;
};

} // namespace velto
