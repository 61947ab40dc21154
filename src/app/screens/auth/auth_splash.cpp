#include "auth_splash.h"

#include "widgets/logo_mark.h"

#include <QVBoxLayout>

namespace velto {

AuthSplash::AuthSplash(QWidget *parent) : Page(parent)
{
    setObjectName(QStringLiteral("auth-splash"));
    auto *page = new QVBoxLayout(body());
    page->addWidget(new LogoMark(40), 0, Qt::AlignCenter);
}

} // namespace velto
