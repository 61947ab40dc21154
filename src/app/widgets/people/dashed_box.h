#pragma once

#include <QWidget>

namespace velto {

// A full-width box outlined with a dashed rounded line in the outline colour, its content centred
// in it: the placeholder of an empty selection. Keeps 4 pixels above and 12 below the box.
class DashedBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int topMargin = 4;
    static constexpr int bottomMargin = 12;

    explicit DashedBox(QWidget *content, double cornerRadius = 16, int boxHeight = 68, QWidget *parent = nullptr);

    // The dashed box within the widget.
    [[nodiscard]] QRectF boxRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    int m_boxHeight;
};

} // namespace velto
