#include "empty_tab_page.h"

#include "theme/theme_scope.h"
#include "widgets/page_top_bar.h"

#include <QPainter>
#include <QVBoxLayout>

namespace velto {

EmptyTabPage::EmptyTabPage(NavTab tab, QWidget *parent) : QWidget(parent)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(new PageTopBar(tab.label()));
    page->addStretch(1);
}

void EmptyTabPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeOf(this)->scaffoldBackground);
}

} // namespace velto
