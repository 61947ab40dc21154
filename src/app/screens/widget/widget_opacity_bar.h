#pragma once

#include <QWidget>

namespace velto {

class TextView;
class ValueSlider;

// The card's inline opacity control: the icon, "투명도", a slider over 0..1 and the percent.
class WidgetOpacityBar : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetOpacityBar(QWidget *parent = nullptr);

    void setOpacityValue(double opacity);
    [[nodiscard]] ValueSlider *slider() const { return m_slider; }

private:
    ValueSlider *m_slider;
    TextView *m_value;
};

} // namespace velto
