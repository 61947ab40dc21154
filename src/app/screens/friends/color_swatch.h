#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

namespace velto {

// One colour of the friend sheet: a 48-px tap area around a circle of the colour, larger, ringed
// in the page colour and glowing when it is the friend's colour. Keyed "friend-color-" and the
// colour's ARGB value as an unsigned number.
class ColorSwatch : public Pressable
{
    Q_OBJECT

public:
    static constexpr int side = 48;

    ColorSwatch(const QColor &color, bool current, QWidget *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] bool isCurrent() const { return isChecked(); }

    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace velto
