#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

class HueBar;
class SaturationValueBox;

// The two thumbs of the colour wheel, drawn over the square and the bar so that they may stand out
// past their edges: a 22 px disc in the current colour on the square and a 28 px ring on the bar,
// both with a 3 px white border and a soft shadow. They let the pointer through.
class WheelThumbs : public QWidget
{
    Q_OBJECT

public:
    static constexpr double discSize = 22;
    static constexpr double ringSize = 28;
    static constexpr double border = 3;

    WheelThumbs(SaturationValueBox *box, HueBar *bar, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<SaturationValueBox> m_box;
    QPointer<HueBar> m_bar;
};

} // namespace velto
