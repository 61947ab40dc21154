#pragma once

#include "glyph.h"

#include <QAbstractButton>

namespace velto {

// A round 40-pixel button showing a 24-pixel glyph in the text colour, with a soft tint while
// the pointer is over it.
class IconButton : public QAbstractButton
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
