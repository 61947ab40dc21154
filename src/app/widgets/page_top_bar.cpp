#include "page_top_bar.h"

#include "text_view.h"
#include "theme/theme_scope.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velto {

PageTopBar::PageTopBar(const QString &title, QWidget *parent)
    : QWidget(parent),
      m_title(new TextView(title, {.style = [](const AppTheme &theme) { return theme.textTheme.titleLarge; },
                                   .color = [](const AppTheme &theme) { return theme.appBar.foreground; }}))
{
    m_title->setElided(true);
    setFixedHeight(56);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(m_title, 1);
}

QString PageTopBar::title() const
{
    return m_title->text();
}

void PageTopBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeOf(this)->appBar.background);
}

} // namespace velto
