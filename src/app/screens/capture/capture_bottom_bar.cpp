/*
 * Stacks a dividing line over the given widget and fills the bar's whole area with the page
 * background.
 */
#include "capture_bottom_bar.h"

#include "theme/theme_scope.h"
#include "widgets/divider_line.h"

#include <QPainter>
#include <QVBoxLayout>

namespace velto {

CaptureBottomBar::CaptureBottomBar(QWidget *child, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DividerLine(Qt::Horizontal));
    // The margins sit on an inner layout, so the line above still runs from edge to edge.
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(16, 12, 16, 12);
    inner->addWidget(child);
    column->addLayout(inner);
}

void CaptureBottomBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeOf(this)->scaffoldBackground);
}

} // namespace velto
