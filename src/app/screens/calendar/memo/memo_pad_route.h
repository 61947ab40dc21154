#pragma once

#include "widgets/frame/modal_route.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <optional>

namespace velto {

// The memo pad's way in and out: the pad grows from the touched point into the middle of the window
// and shrinks back into it, scaled by 0.08 + 0.92 t about its centre and shifted by
// (origin − centre) × (1 − t). A picture of the pad is drawn while it moves; with less motion
// wanted it only fades. Its barrier is announced as "메모장 닫기".
class MemoPadRoute final : public ModalRoute
{
    Q_OBJECT

public:
    static constexpr double smallest = 0.08;

    // `origin` on the screen; none for the middle of the window.
    explicit MemoPadRoute(std::optional<QPoint> origin);

    // Maps the pad's picture, centred on (0, 0), to where it is drawn at presence t in the layer:
    // `centre` is the window's middle and `padCentre` the middle of the pad at rest.
    [[nodiscard]] static QTransform placement(double t, const QPointF &origin, const QPointF &centre,
                                              const QPointF &padCentre);
    [[nodiscard]] static double opacityAt(double t);

protected:
    [[nodiscard]] QWidget *frame(QWidget *content) override;
    [[nodiscard]] QRect contentPlace(const QRect &area) const override;
    void present(double presence) override;

private:
    [[nodiscard]] QPointF originInLayer(const QWidget &layer) const;

    std::optional<QPoint> m_origin;
    QPointer<QWidget> m_picture;
};

} // namespace velto
