#pragma once

#include "glyph.h"
#include "theme/theme_color.h"

#include <QWidget>

namespace velto {

// A glyph of a fixed size in a colour of the theme in force.
class GlyphView : public QWidget
{
    Q_OBJECT

public:
    GlyphView(Glyph glyph, int size, ThemeColor color, QWidget *parent = nullptr);

    [[nodiscard]] Glyph glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    ThemeColor m_color;
};

} // namespace velto
