#pragma once

#include <QMargins>
#include <QScrollArea>

class QVBoxLayout;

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
    // How tall the pane asks to be.
    enum class Height {
        // As tall as its place makes it, the content at least as tall as the view: a page's body,
        // where stretches in the content share out the height left over.
        room,
        // Its content's whole height, so that a sheet or card holding it grows to fit the content
        // and the pane scrolls only once the window gives it less.
        content,
    };

    // A column of widgets built by the pane: stretched to the pane's width less `margins`, or at most
    // `maxWidth` wide and centred.
    struct Column {
        int maxWidth = QWIDGETSIZE_MAX;
        QMargins margins;
    };

    explicit ScrollPane(QWidget *content = nullptr, QWidget *parent = nullptr);
    ScrollPane(QWidget *content, Height height, QWidget *parent = nullptr);
    // Over a column of its own, for the owner to fill through column().
    explicit ScrollPane(Height height, QWidget *parent = nullptr);
    ScrollPane(Height height, Column column, QWidget *parent = nullptr);

    // The pane's own column; none over a content widget of the owner's.
    [[nodiscard]] QVBoxLayout *column() const { return m_column; }

    // Keeps `top` and `bottom` pixels of the bar's edge free, where rounded corners bend.
    void setBarEndRoom(int top, int bottom);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    // The content asking for another height moves a pane as tall as its content.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showRing();

    Height m_height;
    QWidget *m_ring;
    QVBoxLayout *m_column = nullptr;
};

} // namespace velto
