#pragma once

#include "theme/text_look.h"

#include <QList>
#include <QWidget>

namespace velto {

class TextView;

// Texts side by side on one baseline that shrink together, all by the same measure, when the line
// is narrower than they are at their own size, as a day's date and its note beside a switch do.
// A hidden text takes no room.
class FittedLine : public QWidget
{
    Q_OBJECT

public:
    explicit FittedLine(int gap, QWidget *parent = nullptr);

    // Takes the view in after the others; its look now is its look at full size.
    void add(TextView *view);
    // 1 at full size, less while the texts are shrunk to fit.
    [[nodiscard]] double scale() const { return m_scale; }

    // At full size; the line takes any width, and its height stays.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item {
        TextView *view;
        TextLook full;
    };

    // The shown texts' width side by side at full size.
    [[nodiscard]] double fullWidth() const;
    [[nodiscard]] int fullAscent() const;
    // Puts the shown texts in their looks at `scale` and gives their width side by side.
    int widthAt(double scale);
    // Shrinks the texts to the width there is and puts them on one baseline.
    void arrange();

    int m_gap;
    QList<Item> m_items;
    double m_scale = 1;
};

} // namespace velto
