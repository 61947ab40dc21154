#pragma once

#include "setting_row.h"

namespace velto {

// A setting that shows its value at the end of the row, whole: a value of the program's own (a
// date, a font's name), which the title and subtitle give way to. A press opens where it is
// changed, which a chevron marks when that is a page.
class ValueRow : public SettingRow
{
    Q_OBJECT

public:
    enum class Opens { inPlace, page };

    ValueRow(const QString &title, const TextLook &valueLook, Opens opens,
             const SettingRowLook &look = settingRowLooks::setting, QWidget *parent = nullptr);

    [[nodiscard]] TextView *valueView() const { return m_value; }
    void setValue(const QString &value, const TextLook &look);

private:
    TextView *m_value;
};

} // namespace velto
