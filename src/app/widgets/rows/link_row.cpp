/*
 * Builds a settings row that carries its key as object name and ends in a chevron.
 */
#include "link_row.h"

namespace velto {

LinkRow::LinkRow(const QString &key, const QString &label, const SettingRowLook &look, QWidget *parent)
    : SettingRow(label, look, parent)
{
    setObjectName(key);
    addChevron();
}

} // namespace velto
