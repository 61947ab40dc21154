/*
 * Ends a settings row with a switch and reports wishes for a new value through one signal. A press
 * on the row emits the opposite of the current value and changes nothing itself; setOn moves the
 * switch and then picks the subtitle for it.
 */
#include "switch_row.h"

#include "widgets/buttons/toggle_switch.h"

namespace velto {

SwitchRow::SwitchRow(const QString &title, const QString &subtitle, const SettingRowLook &look, QWidget *parent)
    : SettingRow(title, look, parent), m_switch(new ToggleSwitch(false, title))
{
    setSubtitle(subtitle);
    addTrailing(m_switch);
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT switched(!isOn()); });
    connect(m_switch, &ToggleSwitch::switched, this, &SwitchRow::switched);
}

bool SwitchRow::isOn() const
{
    return m_switch->isOn();
}

void SwitchRow::setOn(bool on)
{
    m_switch->setOn(on);
    showSubtitle();
}

void SwitchRow::setSubtitles(const QString &whenOn, const QString &whenOff)
{
    m_whenOn = whenOn;
    m_whenOff = whenOff;
    showSubtitle();
}

void SwitchRow::showSubtitle()
{
    // With both texts empty, the subtitle set on its own stays.
    if (!m_whenOn.isEmpty() || !m_whenOff.isEmpty())
        setSubtitle(isOn() ? m_whenOn : m_whenOff);
}

} // namespace velto
