#pragma once

#include <QWidget>

namespace velto {

class TextView;
class ValueSlider;

// The card's inline opacity control: the icon, "투명도", a slider in whole percent and the percent.
class WidgetOpacityBar : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetOpacityBar(QWidget *parent = nullptr);

    // The opacity a step of the slider stands for.
    [[nodiscard]] static double opacityAt(int step);
    // Shows the opacity without reporting a move.
    void setOpacityValue(double opacity);
    [[nodiscard]] ValueSlider *slider() const { return m_slider; }

private:
    ValueSlider *m_slider;
    TextView *m_value;
};

} // namespace velto
