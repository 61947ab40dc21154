/*
 * Stacks an optional top bar over the body, edge to edge, and paints the background behind both
 * through an overridable hook. Both public constructors delegate to the private one, where a null
 * bar means none.
 */
#include "page.h"

#include "theme/theme_scope.h"
#include "widgets/page_top_bar.h"

#include <QPainter>
#include <QVBoxLayout>

namespace velto {

Page::Page(QWidget *parent) : Page(nullptr, parent) {}

Page::Page(const QString &title, QWidget *parent) : Page(new PageTopBar(title), parent) {}

Page::Page(PageTopBar *topBar, QWidget *parent) : QWidget(parent), m_topBar(topBar), m_body(new QWidget)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (topBar != nullptr)
        column->addWidget(topBar);
    // Stretch 1 gives the body the height the bar leaves.
    column->addWidget(m_body, 1);
}

void Page::paintBackground(QPainter &painter)
{
    painter.fillRect(rect(), themeOf(this)->scaffoldBackground);
}

void Page::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(painter);
}

} // namespace velto
