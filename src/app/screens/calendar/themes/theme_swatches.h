#pragma once

#include "widgets/desktop/pressable.h"

#include <QColor>

namespace velto {

// A colour to choose for a theme: a disc of it, ringed with a check while chosen. It asks for 36
// px and draws at the side its grid gives it.
class ThemeSwatch : public Pressable
{
    Q_OBJECT

public:
    static constexpr int side = 36;

    explicit ThemeSwatch(quint32 color, QWidget *parent = nullptr);

    [[nodiscard]] quint32 color() const { return m_color; }
    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return m_chosen; }
    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_color;
    bool m_chosen = false;
};

// The swatch that opens the colour wheel: a plus on the card colour in a ring of many hues.
class WheelSwatch : public Pressable
{
    Q_OBJECT

public:
    explicit WheelSwatch(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {ThemeSwatch::side, ThemeSwatch::side}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
