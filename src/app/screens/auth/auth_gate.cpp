#include "auth_gate.h"

#include "providers/account/account_providers.h"
#include "screens/shell/home_shell.h"
#include "state/state.h"

#include <QVBoxLayout>

namespace velto {

AuthGate::AuthGate(state::Container &container, QWidget *parent) : QWidget(parent), m_container(container)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    container.watcher(this)->watch(supabaseConfiguredProvider, [this](bool configured) { choose(configured); });
}

void AuthGate::choose(bool backendConfigured)
{
    // Local-only use: the home shell alone, with no switcher around it and nobody to sign in.
    if (backendConfigured || m_shell != nullptr)
        return;
    m_shell = new HomeShell(m_container, this);
    layout()->addWidget(m_shell);
}

} // namespace velto
