#pragma once

#include "models/free_day.h"

#include <QList>
#include <QWidget>

namespace velto {

// The strip of the time gauge: the free intervals as rounded bars cut from the day's gradient,
// 3-hourly ticks inside them and rows of dots where somebody is busy.
class GaugeStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stripHeight = 16;

    explicit GaugeStrip(QWidget *parent = nullptr);

    void setFree(const QList<FreeInterval> &free);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<FreeInterval> m_free;
};

} // namespace velto
