#pragma once

#include <QScrollArea>

namespace velto {

// The program's vertical scroll over one content widget: frameless and see-through, so the page,
// panel or sheet behind shows through, never scrolling sideways, with the overlay bar, which keeps
// the content's width the same whether it scrolls or not.
class ScrollPane : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrollPane(QWidget *content = nullptr, QWidget *parent = nullptr);

    // Keeps `top` and `bottom` pixels of the bar's edge free, where rounded corners bend.
    void setBarEndRoom(int top, int bottom);
};

} // namespace velto
