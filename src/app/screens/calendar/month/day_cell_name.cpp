/*
 * Names a day cell for lookup and for assistive technology, and does so again only when the day
 * changes.
 */
#include "day_cell_name.h"

#include "day_cell_rules.h"
#include "models/korean_format.h"

#include <QWidget>

namespace velto {

const QString &DayCellName::apply(QWidget *cell, QStringView prefix, const QDate &day)
{
    // The empty key marks a cell not yet named, so even a null day, equal to the fresh m_day, gets
    // its names once.
    if (day == m_day && !m_key.isEmpty())
        return m_key;
    m_day = day;
    m_key = unpaddedDayKey(day);
    cell->setObjectName(prefix.toString() + m_key);
    cell->setAccessibleName(koreanDate(day, u"M월 d일 EEEE"));
    return m_key;
}

} // namespace velto
