#include "auth_screen.h"

#include "welcome_screen.h"

namespace velto {

AuthScreen::AuthScreen(state::Container &container, QWidget *parent)
    : Navigator(new WelcomeScreen(container), parent), m_welcome(static_cast<WelcomeScreen *>(firstPage()))
{
    setObjectName(QStringLiteral("auth-screen"));
}

} // namespace velto
