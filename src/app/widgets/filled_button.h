#pragma once

#include "glyph.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// The main action of a place, filled in the theme's button colours: a pill with a glyph and a
// label, or, without a label, a 40-pixel disc with the glyph alone.
class FilledButton : public Pressable
{
    Q_OBJECT

public:
    FilledButton(Glyph glyph, const QString &label, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    Glyph m_glyph;
};

} // namespace velto
