#pragma once

#include <QWidget>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class HomeShell;

// Decides what the window shows. Without a backend nobody signs in, so the home shell is shown
// at once; sign-in, the splash and the pending-deletion page join here with the account service.
class AuthGate : public QWidget
{
    Q_OBJECT

public:
    explicit AuthGate(state::Container &container, QWidget *parent = nullptr);

    // The home shell, once the gate lets the user in.
    [[nodiscard]] HomeShell *homeShell() const { return m_shell; }

private:
    void choose(bool backendConfigured);

    state::Container &m_container;
    HomeShell *m_shell = nullptr;
};

} // namespace velto
