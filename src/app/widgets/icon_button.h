#pragma once

#include "glyph.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// A round 40-pixel button showing a 24-pixel glyph in the text colour; its tooltip names it.
class IconButton : public Pressable
{
    Q_OBJECT

public:
    IconButton(Glyph glyph, const QString &tooltip, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
};

} // namespace velto
