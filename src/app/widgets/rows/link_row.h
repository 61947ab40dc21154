#pragma once

#include "setting_row.h"

namespace velto {

// A row that leads somewhere: the row with a chevron at its end.
class LinkRow : public SettingRow
{
    Q_OBJECT

public:
    LinkRow(const QString &key, const QString &label, const SettingRowLook &look = settingRowLooks::link,
            QWidget *parent = nullptr);
};

} // namespace velto
