#pragma once

#include "models/reactions.h"

#include <QSizeF>
#include <QWidget>

class QPainter;
class QRectF;

namespace velto {

// The size a reaction's glyph takes at a font size: check is an icon two pixels larger, the
// others their glyph text.
[[nodiscard]] QSizeF reactionGlyphSize(const QWidget &widget, ReactionKind kind, double size);

// Paints the glyph centred in `box`: check as the check-circle icon in the colour set's reaction
// colour, the others as their glyph text at `size` with a line height of 1.1.
void paintReactionGlyph(QPainter &painter, const QWidget &widget, ReactionKind kind, double size, const QRectF &box);

// A reaction's glyph as a widget of its own size.
class ReactionGlyph : public QWidget
{
    Q_OBJECT

public:
    ReactionGlyph(ReactionKind kind, double size, QWidget *parent = nullptr);

    [[nodiscard]] ReactionKind kind() const { return m_kind; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReactionKind m_kind;
    double m_size;
};

} // namespace velto
