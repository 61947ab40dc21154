/*
 * Stacks a back bar, an edge line and a scrolling form, with an optional footer below. Derived
 * pages fill the column returned by form, and setFooter appends to the outer layout, so it is
 * meant for one call per page. The scroll bar's signals drive showEdges, which alone decides when
 * the edge lines are seen.
 */
#include "auth_form_page.h"

#include "auth_looks.h"
#include "widgets/auth/auth_back_bar.h"
#include "widgets/buttons/link_button.h"
#include "widgets/divider_line.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kLead{&AppTextTheme::bodyLarge, &VeltoColors::inkSoft};

// A line along an edge of the form, shown while the form runs on past that edge; it keeps its
// room while hidden, so that the form never moves when it comes.
[[nodiscard]] QWidget *edgeLine(const QString &key)
{
    auto *line = new DividerLine(Qt::Horizontal);
    line->setObjectName(key);
    QSizePolicy keep = line->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    line->setSizePolicy(keep);
    // An explicit hide also keeps the line hidden when its parent is shown, until showEdges
    // decides otherwise.
    line->hide();
    return line;
}

} // namespace

AuthFormPage::AuthFormPage(QWidget *parent)
    : Page(parent),
      m_scroll(new ScrollPane(ScrollPane::Height::room, {.maxWidth = formWidth, .margins = QMargins(24, 4, 24, 16)})),
      m_topEdge(edgeLine(u"auth-top-edge"_s))
{
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new AuthBackBar);
    page->addWidget(m_topEdge);
    // The stretch gives the form all spare height, which keeps a footer at the bottom of the page.
    page->addWidget(m_scroll, 1);
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &AuthFormPage::showEdges);
    // The range can change without the value moving, as when the window shrinks; the bottom line
    // would otherwise wait for the first scroll.
    connect(bar, &QScrollBar::rangeChanged, this, &AuthFormPage::showEdges);
}

void AuthFormPage::showEdges()
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // With a range of 0 to 200, position 0 shows only the bottom line, 80 shows both and 200 only
    // the top one. A form that fits has equal ends, so neither shows.
    m_topEdge->setVisible(bar->value() > bar->minimum());
    if (m_bottomEdge != nullptr)
        m_bottomEdge->setVisible(bar->value() < bar->maximum());
}

QVBoxLayout *AuthFormPage::form() const
{
    return m_scroll->column();
}

void AuthFormPage::addHeading(const QString &heading, const QString &lead)
{
    QVBoxLayout *column = form();
    column->addWidget(new TextView(heading, authLooks::heading));
    column->addSpacing(8);
    column->addWidget(new TextView(lead, kLead));
    column->addSpacing(24);
}

void AuthFormPage::setFooter(const QString &sentence, LinkButton *link)
{
    auto *footer = new QHBoxLayout;
    footer->setSpacing(0);
    footer->addStretch();
    footer->addWidget(new TextView(sentence, authLooks::footer));
    link->setPadding(QMargins());
    // Keeps the link easy to press although its padding has just been removed.
    link->setMinimumSize(44, 44);
    footer->addWidget(link);
    footer->addStretch();
    // The cast relies on the constructor having given the body a QVBoxLayout.
    auto *page = static_cast<QVBoxLayout *>(body()->layout());
    m_bottomEdge = edgeLine(u"auth-bottom-edge"_s);
    page->addWidget(m_bottomEdge);
    page->addLayout(footer);
    page->addSpacing(14);
    // The new line starts hidden and the scroll bar may not signal again, so its state is set now.
    showEdges();
}

} // namespace velto
