#pragma once

#include "widgets/desktop/pressable_area.h"
#include "widgets/icons/icon.h"

namespace velto {

class TextView;
class ToggleSwitch;

// One setting of the poll composer: an icon in a soft square, a title, a subtitle that follows the
// switch and the switch; a press anywhere on the row flips it.
class PollSettingRow : public PressableArea
{
    Q_OBJECT

public:
    PollSettingRow(Icon icon, const QString &title, QString onText, QString offText, QWidget *parent = nullptr);

    [[nodiscard]] ToggleSwitch *toggle() const { return m_switch; }
    void setOn(bool on);

Q_SIGNALS:
    void flipped();

private:
    QString m_onText;
    QString m_offText;
    TextView *m_subtitle;
    ToggleSwitch *m_switch;
};

} // namespace velto
