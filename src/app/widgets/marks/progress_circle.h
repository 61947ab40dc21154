#pragma once

#include "theme/theme_color.h"

#include <QWidget>

class QVariantAnimation;

namespace velto {

// A circle that says "working": a three-quarter arc turning once a second while shown, or
// standing still for those who want less motion.
class ProgressCircle : public QWidget
{
    Q_OBJECT

public:
    ProgressCircle(int size, double strokeWidth, ThemeColor color, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_size;
    double m_strokeWidth;
    ThemeColor m_color;
    QVariantAnimation *m_turn;
};

// What a list shows while its first load is on its way: a 28-px circle in the middle of a box
// with `margin` above and below it.
[[nodiscard]] QWidget *loadingBox(int margin);

} // namespace velto
