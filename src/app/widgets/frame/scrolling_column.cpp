#include "scrolling_column.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

ScrollingColumn::ScrollingColumn(int maxWidth, QMargins margins, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);

    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *centring = new QHBoxLayout(content);
    centring->setContentsMargins(margins);
    centring->setSpacing(0);
    auto *holder = new QWidget;
    holder->setMaximumWidth(maxWidth);
    m_column = new QVBoxLayout(holder);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    centring->addStretch();
    centring->addWidget(holder, 1000);
    centring->addStretch();
    setWidget(content);
}

} // namespace velto
