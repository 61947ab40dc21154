/*
 * Lays a settings row out as one horizontal line: an optional leading mark, a column of title over
 * subtitle, then trailing widgets in the order they are added. The row kinds built on it differ in
 * what they append.
 */
#include "setting_row.h"

#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

SettingRow::SettingRow(const QString &title, const SettingRowLook &look, QWidget *parent)
    : PressableArea(parent), m_look(look), m_line(new QHBoxLayout(this)), m_title(new TextView(title, look.title)),
      m_subtitle(new TextView({}, look.subtitle))
{
    setAccessibleName(title);
    setMinimumHeight(look.minimumHeight);
    if (look.oneLineTitle) {
        m_title->setElided(true);
        m_title->setToolTipOwner(this);
    } else {
        m_title->setWrapped(true);
    }
    m_subtitle->setWrapped(true);
    // Hidden until setSubtitle brings text, so the empty line takes neither height nor spacing in
    // the column.
    m_subtitle->hide();
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    m_line->setContentsMargins(look.margins);
    m_line->setSpacing(look.spacing);
    // The stretch of 1 hands the spare width to the texts, which pushes trailing widgets to the
    // end.
    m_line->addLayout(texts, 1);
}

void SettingRow::setIcon(Icon icon)
{
    const SettingRowLook::Tile &tile = m_look.tile;
    setLeading(new IconTile(icon, tile.side, tile.icon, tile.radius, tile.colors));
}

void SettingRow::setLeading(QWidget *mark)
{
    // Index 0 stands before the texts. Nothing is replaced: a second mark would go ahead of the
    // first.
    m_line->insertWidget(0, mark);
}

void SettingRow::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    setAccessibleDescription(subtitle);
}

void SettingRow::addTrailing(QWidget *widget)
{
    m_line->addWidget(widget);
}

void SettingRow::addChevron()
{
    addTrailing(new IconView(Icon::chevronRight, 22, &VeltoColors::inkMuted));
}

} // namespace velto
