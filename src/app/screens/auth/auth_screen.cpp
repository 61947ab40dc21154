/*
 * Builds the signed-out navigator around a new welcome page and keeps a typed pointer to that
 * page.
 */
#include "auth_screen.h"

#include "welcome_screen.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

AuthScreen::AuthScreen(state::Container &container, QWidget *parent)
    : Navigator(new WelcomeScreen(container), parent), m_welcome(static_cast<WelcomeScreen *>(firstPage()))
{
    setObjectName(u"auth-screen"_s);
}

} // namespace velto
