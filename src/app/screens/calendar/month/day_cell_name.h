#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

class QWidget;

namespace velto {

// A day cell's key and the name assistive technology reads, made again only when the cell gets
// another day: a month of cells is brought up to date often, its days seldom change.
class DayCellName
{
public:
    // Names the cell `prefix` + the unpadded key of the day and gives that key.
    const QString &apply(QWidget *cell, QStringView prefix, const QDate &day);

private:
    QDate m_day;
    QString m_key;
};

} // namespace velto
