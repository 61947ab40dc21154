#pragma once

#include "widgets/scroll/scroll_pane.h"

#include <QMargins>

class QVBoxLayout;

namespace velto {

// A vertical scroll over the page's own background holding one column, centred and at most
// `maxWidth` wide, with `margins` around it. The column is at least as tall as the view, so
// stretches in it share out the height left over and shrink to nothing when the page scrolls.
class ScrollingColumn : public ScrollPane
{
    Q_OBJECT

public:
    ScrollingColumn(int maxWidth, QMargins margins, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column;
};

} // namespace velto
