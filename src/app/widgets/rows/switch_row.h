#pragma once

#include "setting_row.h"

namespace velto {

class ToggleSwitch;

// A setting that is on or off: the row with its switch at the end; a press anywhere on the row
// asks for the other value. The owner sets the value.
class SwitchRow : public SettingRow
{
    Q_OBJECT

public:
    SwitchRow(const QString &title, const QString &subtitle, const SettingRowLook &look = settingRowLooks::setting,
              QWidget *parent = nullptr);

    [[nodiscard]] ToggleSwitch *toggle() const { return m_switch; }
    [[nodiscard]] bool isOn() const;
    void setOn(bool on);
    // A subtitle that says what each value means, following the switch.
    void setSubtitles(const QString &whenOn, const QString &whenOff);

Q_SIGNALS:
    void switched(bool wanted);

private:
    void showSubtitle();

    ToggleSwitch *m_switch;
    QString m_whenOn;
    QString m_whenOff;
};

} // namespace velto
