/*
 * Puts the header in a row of its own so that the side margins fall on it alone, while the stretch
 * gives the scroll pane all the height left over.
 */
#include "header_over_scroll.h"

#include "widgets/scroll/scroll_pane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

void layOutHeaderOverScroll(QWidget *content, QWidget *header, ScrollPane *scroll, int side)
{
    auto *box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(side, 0, side, 0);
    headerRow->addWidget(header);
    box->addLayout(headerRow);
    box->addWidget(scroll, 1);
}

} // namespace velto
