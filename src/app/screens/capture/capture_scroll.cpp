/*
 * Reads the vertical position of the first scroll pane found under a view and sets it again on
 * another view.
 */
#include "capture_scroll.h"

#include "widgets/scroll/scroll_pane.h"

#include <QLayout>
#include <QScrollBar>

namespace velto {

int captureScrollOf(const QWidget *view)
{
    const auto *list = view == nullptr ? nullptr : view->findChild<const ScrollPane *>();
    return list == nullptr ? 0 : list->verticalScrollBar()->value();
}

void keepCaptureScroll(QWidget *view, int value)
{
    // Nothing to restore at the top, which is where a new list starts.
    if (value == 0)
        return;
    // A scroll bar clamps a value to its range, so the layout and the content are sized first.
    view->layout()->activate();
    if (auto *list = view->findChild<ScrollPane *>()) {
        list->widget()->adjustSize();
        list->verticalScrollBar()->setValue(value);
    }
}

} // namespace velto
