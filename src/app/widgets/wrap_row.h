#pragma once

#include <QList>
#include <QWidget>

namespace velto {

// Widgets side by side at their own sizes, wrapping onto a new row when the width runs out, with
// fixed gaps between them and between the rows.
class WrapRow : public QWidget
{
    Q_OBJECT

public:
    WrapRow(int gap, int rowGap, QWidget *parent = nullptr);

    // Takes the widget in after the others.
    void add(QWidget *item);
    // Drops every item; they are deleted once the event loop comes round.
    void clear();
    [[nodiscard]] const QList<QWidget *> &items() const { return m_items; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Lays the items out for `width`, moving them when `place`; the height they take.
    int arrange(int width, bool place) const;

    int m_gap;
    int m_rowGap;
    QList<QWidget *> m_items;
};

} // namespace velto
