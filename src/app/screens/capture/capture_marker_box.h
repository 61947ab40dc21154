#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

class CaptureNumberBadge;

// Where a found event was read on its picture: a rounded frame with the event's number on its
// top-left corner, strong while the event is highlighted. A tap on it points at the event's card.
class CaptureMarkerBox : public Pressable
{
    Q_OBJECT

public:
    // How far the number stands out over the frame's top-left corner.
    static constexpr int badgeOverlap = 8;

    CaptureMarkerBox(int number, bool highlighted, QWidget *parent = nullptr);

    // Places the frame at `frame`, in the parent's pixels; the widget reaches past it for the number.
    void setFrame(const QRectF &frame);
    [[nodiscard]] QRectF frame() const { return m_frame; }
    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] bool hitButton(const QPoint &pos) const override;

private:
    // The frame in the widget's own pixels.
    [[nodiscard]] QRectF ownFrame() const;

    CaptureNumberBadge *m_badge;
    QRectF m_frame;
    bool m_highlighted;
};

} // namespace velto
