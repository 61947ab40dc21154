#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace velto {

// A round-cornered fill whose colour is asked for at every paint, so that a colour worked out
// from the look in force follows a change of look: dots, and the fills behind chips.
class TintedBox : public QWidget
{
    Q_OBJECT

public:
    // A radius of half the smaller side draws a dot or a stadium.
    TintedBox(std::function<QColor()> color, double radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor()> m_color;
    double m_radius;
};

} // namespace velto
