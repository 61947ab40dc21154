#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace velto {

// The turning ring a button shows instead of its label while its request runs. With less motion
// wished for, it stands still.
class BusyRing : public QObject
{
    Q_OBJECT

public:
    // Repaints `host`, whose child it becomes, as it turns.
    explicit BusyRing(QWidget *host);

    void setSpinning(bool spinning);
    void paint(QPainter &painter, const QRectF &box, const QColor &ink, double stroke) const;

private:
    QVariantAnimation *m_turn;
};

} // namespace velto
