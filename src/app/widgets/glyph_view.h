#pragma once

#include "glyph.h"
#include "theme/app_theme.h"

#include <QWidget>

#include <functional>

namespace velto {

// A glyph of a fixed size in a colour of the theme in force.
class GlyphView : public QWidget
{
    Q_OBJECT

public:
    using Color = std::function<QColor(const AppTheme &)>;

    GlyphView(Glyph glyph, int size, Color color, QWidget *parent = nullptr);

    [[nodiscard]] Glyph glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    Color m_color;
};

} // namespace velto
