#pragma once

#include "models/app_font.h"
#include "widgets/desktop/pressable_area.h"

namespace velto {

class FontMark;
class FontName;

// One font to pick: its name written in that font, its tagline and a round mark, filled with a
// check when it is the chosen font.
class FontRow : public PressableArea
{
    Q_OBJECT

public:
    // `inUseScale`: the scale of the font the program is drawn in, which every text size already
    // carries, so that each name ends up at its own font's scale.
    FontRow(AppFont font, double inUseScale, QWidget *parent = nullptr);

    void setSelected(bool selected);
    // Another font in use: the name keeps its own font's size.
    void setInUseScale(double inUseScale);

protected:
    void nextCheckState() override {}

private:
    FontName *m_name;
    FontMark *m_mark;
};

} // namespace velto
