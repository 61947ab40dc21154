/*
 * Lays out a page's title bar in one row of fixed height and fills its ground from the theme.
 */
#include "page_top_bar.h"

#include "text_view.h"
#include "theme/theme_scope.h"

#include <QHBoxLayout>
#include <QPainter>

namespace velto {

PageTopBar::PageTopBar(const QString &title, QWidget *parent)
    : QWidget(parent), m_title(new TextView(title, textLooks::pageTitle)), m_row(new QHBoxLayout(this))
{
    m_title->setElided(true);
    setFixedHeight(barHeight);
    m_row->setContentsMargins(16, 0, 16, 0);
    m_row->setSpacing(8);
    m_row->addWidget(m_title, 1);
}

QString PageTopBar::title() const
{
    return m_title->text();
}

void PageTopBar::setTitlePiece(QWidget *piece)
{
    // replaceWidget() hands back the old layout item, which the caller must delete. The title view
    // itself lives on, hidden, because title() reads from it.
    delete m_row->replaceWidget(m_title, piece);
    m_title->hide();
}

void PageTopBar::addLeading(QWidget *piece)
{
    // The counter is the next free place before the title: the first piece goes to 0, the second
    // to 1.
    m_row->insertWidget(m_leading++, piece);
}

void PageTopBar::addAction(QWidget *action)
{
    m_row->addWidget(action);
}

void PageTopBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), themeOf(this)->appBar.background);
}

} // namespace velto
