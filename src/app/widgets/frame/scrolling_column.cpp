/*
 * Nests a width-capped holder between two stretches, so the layout does the centring at every
 * size.
 */
#include "scrolling_column.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

ScrollingColumn::ScrollingColumn(int maxWidth, QMargins margins, QWidget *parent) : ScrollPane(new QWidget, parent)
{
    auto *centring = new QHBoxLayout(widget());
    centring->setContentsMargins(margins);
    centring->setSpacing(0);
    auto *holder = new QWidget;
    holder->setMaximumWidth(maxWidth);
    m_column = new QVBoxLayout(holder);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    centring->addStretch();
    // Factor 1000 against 0 widens the holder first; with maxWidth 600 and 800 free, 100 is left
    // on each side.
    centring->addWidget(holder, 1000);
    centring->addStretch();
}

} // namespace velto
