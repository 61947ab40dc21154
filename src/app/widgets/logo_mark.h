#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace velto {

// The program's logo: two overlapping discs, gold and blue, with their lens in a warm blend.
// `size` is its height; it is half as wide again.
class LogoMark : public QWidget
{
    Q_OBJECT

public:
    explicit LogoMark(int size, QWidget *parent = nullptr);

    // The mark filling `area`, whose height is the mark's size; the program's icons are drawn with it too.
    static void paint(QPainter &painter, const QRectF &area, const QColor &gold, const QColor &blue);
    // The two discs of that radius around these centres, with their lens; the welcome page lets
    // them rise into the mark this way.
    static void paintDiscs(QPainter &painter, QPointF goldCentre, QPointF blueCentre, double radius, const QColor &gold,
                           const QColor &blue);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
