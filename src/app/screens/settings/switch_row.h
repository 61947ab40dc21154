#pragma once

#include "widgets/desktop/pressable_area.h"

namespace velto {

class ToggleSwitch;

// A setting that is on or off: a title over a subtitle and the switch; a press anywhere on the row
// asks for the other value. The owner sets the value.
class SwitchRow : public PressableArea
{
    Q_OBJECT

public:
    SwitchRow(const QString &title, const QString &subtitle, QWidget *parent = nullptr);

    [[nodiscard]] ToggleSwitch *toggle() const { return m_switch; }
    void setOn(bool on);

Q_SIGNALS:
    void switched(bool wanted);

private:
    ToggleSwitch *m_switch;
};

} // namespace velto
