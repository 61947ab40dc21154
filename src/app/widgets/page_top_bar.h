#pragma once

#include <QWidget>

class QHBoxLayout;

namespace velto {

class TextView;

// The bar at the top of a page: its title, left-aligned, in the theme's app-bar colours, the
// page's leading pieces (a back button, a mark) before it and its actions after it, each in the
// order they are added.
class PageTopBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 56;

    explicit PageTopBar(const QString &title, QWidget *parent = nullptr);

    [[nodiscard]] QString title() const;
    // Draws the title with a piece of the page's own (a count in the accent) in place of the plain
    // text, which title() still gives.
    void setTitlePiece(QWidget *piece);
    void addLeading(QWidget *piece);
    void addAction(QWidget *action);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextView *m_title;
    QHBoxLayout *m_row;
    int m_leading = 0;
};

} // namespace velto
