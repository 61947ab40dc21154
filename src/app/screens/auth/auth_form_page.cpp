#include "auth_form_page.h"

#include "auth_looks.h"
#include "widgets/auth/auth_back_bar.h"
#include "widgets/buttons/link_button.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velto {

namespace {
constexpr TextLook kLead{&AppTextTheme::bodyLarge, &VeltoColors::inkSoft};
} // namespace

AuthFormPage::AuthFormPage(QWidget *parent)
    : Page(parent),
      m_scroll(new ScrollPane(ScrollPane::Height::room, {.maxWidth = formWidth, .margins = QMargins(24, 4, 24, 16)}))
{
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new AuthBackBar);
    page->addWidget(m_scroll, 1);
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
    link->setMinimumSize(44, 44);
    footer->addWidget(link);
    footer->addStretch();
    auto *page = static_cast<QVBoxLayout *>(body()->layout());
    page->addLayout(footer);
    page->addSpacing(14);
}

} // namespace velto
