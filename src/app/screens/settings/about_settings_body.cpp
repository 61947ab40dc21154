/*
 * Builds three link rows, each of which pushes a page of its own when clicked, and sets them in
 * one card with a note below the list of links. Nothing is stored: the rows live on as widgets and
 * their connections do the rest.
 */
#include "about_settings_body.h"

#include "license_page.h"
#include "screens/auth/terms_screen.h"
#include "settings_cards.h"
#include "widgets/divider_line.h"
#include "widgets/frame/open_route.h"
#include "widgets/panel.h"
#include "widgets/rows/link_row.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

} // namespace

AboutSettingsBody::AboutSettingsBody(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"about-settings"_s);
    auto *privacy = new LinkRow(u"about-privacy"_s, u"개인정보 처리방침"_s);
    // The inner lambda makes a new page whenever it is called. The cast drops pushPage's result,
    // since nothing here waits for the page.
    connect(privacy, &QAbstractButton::clicked, this,
            [this] { (void)pushPage(this, [] { return new TermsScreen(TermsKind::privacy); }); });
    auto *terms = new LinkRow(u"about-terms"_s, u"이용약관"_s);
    connect(terms, &QAbstractButton::clicked, this,
            [this] { (void)pushPage(this, [] { return new TermsScreen(TermsKind::service); }); });
    auto *licenses = new LinkRow(u"about-licenses"_s, u"오픈소스 라이선스"_s);
    connect(licenses, &QAbstractButton::clicked, this,
            [this] { (void)pushPage(this, [] { return new LicensePage; }); });

    QVBoxLayout *rows = nullptr;
    // Sets rows through its argument, so it has to come before the first addWidget; until then the
    // pointer is null.
    Panel *card = rowsCard(rows);
    // These two rows each get a divider below; the licences row is added after the loop, so that
    // no line ends the card.
    for (QWidget *row : {static_cast<QWidget *>(privacy), static_cast<QWidget *>(terms)}) {
        rows->addWidget(row);
        rows->addWidget(
            new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false}));
    }
    rows->addWidget(licenses);
    standCardWithNote(this, card,
                      u"어떤 정보를 모으고 어떻게 쓰는지, 서비스 이용 약속, 앱에 들어 있는 글꼴과 프로그램의 "
                      u"라이선스를 볼 수 있어요."_s);
}

} // namespace velto
