#pragma once

#include "widgets/frame/navigator.h"

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class WelcomeScreen;

// The signed-out pages on a navigator of their own, the welcome page first: they go back among
// themselves and go together when the gate lets the user in.
class AuthScreen : public Navigator
{
    Q_OBJECT

public:
    explicit AuthScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] WelcomeScreen *welcome() const { return m_welcome; }

private:
    WelcomeScreen *m_welcome;
};

} // namespace velto
