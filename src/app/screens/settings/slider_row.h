#pragma once

#include <QWidget>

#include <functional>

namespace velto {

class TextView;
class ValueSlider;

// A setting on a continuous range: its name in bold, the value as a percentage, and a slider in
// hundredths of the range's unit.
class SliderRow : public QWidget
{
    Q_OBJECT

public:
    SliderRow(const QString &key, const QString &label, double minimum, double maximum, QWidget *parent = nullptr);

    // Shows the value, clamped to the range; changes nothing.
    void setValue(double value);
    [[nodiscard]] ValueSlider *slider() const { return m_slider; }

Q_SIGNALS:
    // Every movement of the slider, in the range's unit.
    void moved(double value);

private:
    void showValue(double value);

    ValueSlider *m_slider;
    TextView *m_value;
};

} // namespace velto
