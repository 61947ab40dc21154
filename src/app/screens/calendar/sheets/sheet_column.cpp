#include "sheet_column.h"

#include "widgets/scroll/scroll_pane.h"

#include <QVBoxLayout>

namespace velto {

namespace {
constexpr int kSide = 20;
constexpr int kBottom = 24;
} // namespace

void setSheetColumn(QWidget *sheet, QVBoxLayout *column)
{
    column->setContentsMargins(kSide, 0, kSide, kBottom);
    column->setSpacing(0);
    // The scroll area takes its content's size when it gets it: the rows must be in by then.
    auto *body = new QWidget;
    body->setLayout(column);
    auto *outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new ScrollPane(body, ScrollPane::Height::content));
}

} // namespace velto
