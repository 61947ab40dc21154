/*
 * Lays out the waiting page: a single logo mark centred in the page body, with nothing to press.
 */
#include "auth_splash.h"

#include "widgets/logo_mark.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

AuthSplash::AuthSplash(QWidget *parent) : Page(parent)
{
    setObjectName(u"auth-splash"_s);
    auto *page = new QVBoxLayout(body());
    page->addWidget(new LogoMark(40), 0, Qt::AlignCenter);
}

} // namespace velto
