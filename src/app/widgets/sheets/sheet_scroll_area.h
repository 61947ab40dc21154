#pragma once

#include "widgets/scroll/scroll_pane.h"

namespace velto {

// The scrolling body of a sheet: asks for the whole height of its content, so that the sheet
// stands as tall as it needs, and scrolls once the window gives it less. Frameless and see-through,
// so the sheet's surface shows behind the content.
class SheetScrollArea : public ScrollPane
{
    Q_OBJECT

public:
    explicit SheetScrollArea(QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    // The content asking for another height moves the sheet.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velto
