#pragma once

#include "widgets/text_view.h"

#include <QColor>

namespace velto {

// An entry's chip in a wide day cell: a box in the entry's colour at 16 %, a bar in the full colour
// and the title on one line, cut with an ellipsis and then shown whole as the chip's tooltip. A done
// entry's title is struck through and muted. Over a photo the box lies on a shade and the bar on
// the photo label halo.
class EntryChip final : public TextView
{
    Q_OBJECT

public:
    explicit EntryChip(QWidget *parent = nullptr);

    void setEntry(const QString &title, bool done, const QColor &color);
    [[nodiscard]] QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace velto
