#pragma once

#include "widgets/icons/icon.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

// What the photo views draw alike.
namespace velto {

// An icon over a one-line label, both in `ink`, centred together in `box`; the label is cut with
// an ellipsis when the box is narrower.
void paintIconOverLabel(QPainter &painter, const QRectF &box, Icon icon, double iconSize, double gap, const QFont &font,
                        const QString &label, const QColor &ink);

// A card in the theme's card colour with rounded corners, under what it holds.
class PhotoCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 16;

    explicit PhotoCard(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
