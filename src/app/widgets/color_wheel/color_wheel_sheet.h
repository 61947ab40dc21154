#pragma once

#include "models/hsv_color.h"
#include "widgets/frame/route_result.h"

#include <QColor>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

class HueBar;
class SaturationValueBox;
class StadiumButton;
class TextView;
class WheelThumbs;

// What the colour wheel sheet shows: the title, the square of saturation and value, the hue bar,
// and a row of the swatch, the hex text and "이 색으로". The colour is edited as hue, saturation
// and value, so moving the hue keeps the chosen saturation and brightness; its alpha stays.
class ColorWheelSheet : public QWidget
{
    Q_OBJECT

public:
    // Without an initial colour the wheel starts here.
    static constexpr QRgb defaultColor = 0xFF4F7A9C;

    ColorWheelSheet(const QColor &initial, RouteResult<QColor> result, QWidget *parent = nullptr);

    [[nodiscard]] const HsvColor &hsv() const { return m_hsv; }
    [[nodiscard]] QColor color() const { return m_hsv.toColor(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void take(const HsvColor &next);

    HsvColor m_hsv;
    SaturationValueBox *m_box;
    HueBar *m_bar;
    QWidget *m_swatch;
    TextView *m_hex;
    StadiumButton *m_done;
    WheelThumbs *m_thumbs;
};

// Lets the user pick any colour by hand in a bottom sheet with a drag handle; the chosen colour,
// or none when the sheet is dismissed without "이 색으로".
[[nodiscard]] QCoro::Task<std::optional<QColor>> showColorWheelSheet(const QWidget *context,
                                                                     std::optional<QColor> initial = std::nullopt);

} // namespace velto
