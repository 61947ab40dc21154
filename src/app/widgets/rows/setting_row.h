#pragma once

#include "setting_row_look.h"
#include "widgets/desktop/pressable_area.h"
#include "widgets/icons/icon.h"

class QHBoxLayout;

namespace velto {

class TextView;

// The base of the settings rows: an optional icon on its square, a title over an optional
// subtitle, and what ends the row (a switch, a value, a chevron), pressable as a whole.
class SettingRow : public PressableArea
{
    Q_OBJECT

public:
    SettingRow(const QString &title, const SettingRowLook &look, QWidget *parent = nullptr);

    // Leads the row with the icon on the look's square, or with a mark of its own.
    void setIcon(Icon icon);
    void setLeading(QWidget *mark);
    // The line under the title, read out as the row's description; an empty one takes it away.
    void setSubtitle(const QString &subtitle);

    [[nodiscard]] TextView *titleView() const { return m_title; }
    [[nodiscard]] TextView *subtitleView() const { return m_subtitle; }

protected:
    void addTrailing(QWidget *widget);
    // The chevron of a row that opens a page.
    void addChevron();

private:
    SettingRowLook m_look;
    QHBoxLayout *m_line;
    TextView *m_title;
    TextView *m_subtitle;
};

} // namespace velto
