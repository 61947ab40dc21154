/*
 * Lays out a pressable row with a label that takes the free width and a chevron at its end.
 */
#include "link_row.h"

#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

namespace velto {

namespace {

constexpr TextLook kLabelLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::DemiBold};

} // namespace

LinkRow::LinkRow(const QString &key, const QString &label, QWidget *parent) : PressableArea(parent)
{
    setObjectName(key);
    // The label is drawn by a child widget, so the row is given the name itself for assistive
    // tools.
    setAccessibleName(label);
    setMinimumHeight(52);
    auto *text = new TextView(label, kLabelLook);
    text->setElided(true);
    text->setToolTipOwner(this);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(16, 10, 12, 10);
    line->addWidget(text, 1);
    line->addWidget(new IconView(Icon::chevronRight, 22, &VeltoColors::inkMuted));
}

} // namespace velto
