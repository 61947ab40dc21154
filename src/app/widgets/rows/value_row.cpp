/*
 * Ends a settings row with a right-aligned value, followed by a chevron when a press opens a page.
 */
#include "value_row.h"

#include "widgets/text_view.h"

namespace velto {

ValueRow::ValueRow(const QString &title, const TextLook &valueLook, Opens opens, const SettingRowLook &look,
                   QWidget *parent)
    : SettingRow(title, look, parent), m_value(new TextView({}, valueLook))
{
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Goes in before the chevron, since trailing widgets stand in the order they are added.
    addTrailing(m_value);
    if (opens == Opens::page)
        addChevron();
}

void ValueRow::setValue(const QString &value, const TextLook &look)
{
    m_value->setLook(look);
    m_value->setText(value);
}

} // namespace velto
