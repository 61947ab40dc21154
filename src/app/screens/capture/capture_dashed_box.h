#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

// A box with a dashed rounded outline and its content centred: where pictures are picked or
// dropped. Tappable only when made so; otherwise only its content takes the pointer.
class CaptureDashedBox : public Pressable
{
    Q_OBJECT

public:
    CaptureDashedBox(QWidget *content, double radius, bool tappable, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    [[nodiscard]] bool hitButton(const QPoint &pos) const override;

private:
    double m_radius;
    bool m_tappable;
};

} // namespace velto
