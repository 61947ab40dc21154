#pragma once

#include <QWidget>

namespace velto {

// A rounded box in the theme's card colour that the calendar's sheets group their rows on.
class CardBox : public QWidget
{
    Q_OBJECT

public:
    explicit CardBox(double cornerRadius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
};

} // namespace velto
