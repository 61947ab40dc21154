#pragma once

#include "widgets/scroll/scroll_pane.h"

class QVBoxLayout;

namespace velto {

// A column of widgets, stretched to the width, that scrolls up and down when the room is too low
// for it. It asks for its whole content's height, so a sheet holding it grows to fit the content
// and scrolls only once the window is full.
class ScrollColumn : public ScrollPane
{
    Q_OBJECT

public:
    explicit ScrollColumn(QWidget *parent = nullptr);

    // The column's layout, for the owner to fill.
    [[nodiscard]] QVBoxLayout *column() const { return m_column; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *m_column;
};

} // namespace velto
