#pragma once

#include <QScrollArea>

namespace velto {

// The program's vertical scroll over one content widget: frameless and see-through, so the page,
// panel or sheet behind shows through, never scrolling sideways, with the overlay bar, which keeps
// the content's width the same whether it scrolls or not. A pane that holds nothing the keyboard
// can reach is read by the keyboard itself (FocusManners makes it a stop of Tab): it then shows the
// focus ring along its edge, and Up, Down, Page Up, Page Down, Home, End and Space scroll it.
class ScrollPane : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrollPane(QWidget *content = nullptr, QWidget *parent = nullptr);

    // Keeps `top` and `bottom` pixels of the bar's edge free, where rounded corners bend.
    void setBarEndRoom(int top, int bottom);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showRing();

    QWidget *m_ring;
};

} // namespace velto
