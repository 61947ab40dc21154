#pragma once

#include "widgets/desktop/pressable_area.h"

namespace velto {

// A row of a settings card that leads somewhere: its label and a chevron.
class LinkRow : public PressableArea
{
    Q_OBJECT

public:
    LinkRow(const QString &key, const QString &label, QWidget *parent = nullptr);
};

} // namespace velto
