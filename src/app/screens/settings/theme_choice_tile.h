#pragma once

#include "models/velto_theme_choice.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// One colour theme to pick: a card in the theme's own page colour with three of its colours and
// its name, drawn from its light or dark table as the program is drawn now. The chosen one has a
// thicker accent border and a check.
class ThemeChoiceTile : public Pressable
{
    Q_OBJECT

public:
    explicit ThemeChoiceTile(VeltoThemeChoice choice, QWidget *parent = nullptr);

    [[nodiscard]] VeltoThemeChoice choice() const { return m_choice; }
    void setSelected(bool selected);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent *event) override;

private:
    VeltoThemeChoice m_choice;
};

} // namespace velto
