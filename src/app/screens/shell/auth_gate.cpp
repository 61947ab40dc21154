#include "auth_gate.h"

#include "home_shell.h"
#include "providers/account/account_providers.h"
#include "providers/account/account_writes.h"
#include "screens/auth/auth_screen.h"
#include "screens/auth/auth_splash.h"
#include "screens/auth/local_import_prompt.h"
#include "screens/auth/pending_deletion_screen.h"
#include "screens/auth/welcome_screen.h"
#include "state/state.h"
#include "widgets/cross_fade.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/route.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using UserValue = state::AsyncValue<std::optional<AppUser>>;
using DeletionValue = state::AsyncValue<std::optional<QDateTime>>;

// Shown on the welcome page when the gate cannot reach the backend to let the user in.
[[nodiscard]] QString serverUnreachable()
{
    return AuthFailure(AuthFailureKind::serverUnreachable).message();
}

} // namespace

AuthGate::AuthGate(state::Container &container, QWidget *parent) : QWidget(parent), m_container(container)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    m_configured = container.read(supabaseConfiguredProvider);
    if (!m_configured) {
        // Local-only use: the home shell alone, with no switcher around it and nobody to sign in.
        m_shell = new HomeShell(container);
        m_shown = m_shell;
        page->addWidget(m_shell);
        return;
    }
    state::Watcher *watcher = container.watcher(this);
    watcher->watch(authUserProvider, [this](const UserValue &user) {
        // A lookup that failed or is still waiting for the server is asked again at once when the
        // user is reported anew, as after signing in again from the page that told of it.
        const DeletionValue deletion = m_container.read(deletionRequestedAtProvider);
        const bool unanswered = m_lookupOverdue || (deletion.hasError() && !deletion.isLoading());
        if (user.latest().value_or(std::nullopt) && unanswered)
            lookUpDeletionAgain(m_container);
        choose();
    });
    watcher->watch(deletionRequestedAtProvider, [this](const DeletionValue &deletion) {
        followLookup(deletion.isLoading());
        choose();
    });
    applyKeepSignedIn();
}

HomeShell *AuthGate::homeShell() const
{
    return m_shell;
}

ScreenAction AuthGate::applyKeepSignedIn()
{
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (service && service->currentUser()) {
        const std::shared_ptr<SessionPreference> preference = m_container.read(sessionPreferenceProvider);
        const bool keep = co_await preference->keepSignedIn();
        if (!keep) {
            try {
                co_await service->signOut();
            } catch (const AuthFailure &failure) {
                // The session is dropped on this device all the same; only the server did not hear.
                qInfo("velto: the session not kept was dropped here; the server's sign-out failed (%s)",
                      qUtf8Printable(failure.message()));
            }
        }
    }
    m_keepRuleDone = true;
    choose();
}

void AuthGate::followLookup(bool loading)
{
    if (!loading) {
        m_lookupWait.cancel();
        m_lookupOverdue = false;
        return;
    }
    // Asked again after it was overdue, it stays overdue: the notice stays until an answer.
    if (m_lookupOverdue)
        return;
    m_lookupWait = m_container.scheduler().once(lookupPatience, [this] {
        m_lookupOverdue = true;
        choose();
    });
}

AuthGate::Branch AuthGate::branch() const
{
    const Branch splash{.key = u"auth-splash"_s};
    const Branch unreachable{.key = u"auth-screen"_s, .notice = serverUnreachable()};
    // A session the user chose not to keep must never reach the home.
    if (!m_keepRuleDone)
        return splash;
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!service)
        return unreachable;
    const UserValue user = m_container.read(authUserProvider);
    if (user.hasError())
        return {.key = u"auth-screen"_s};
    if (!user.hasValue())
        return splash;
    // The stream reports a sign-out a turn after the service has let the session go, as the
    // keep-signed-in rule just did: the user is gone from then on.
    if (!*user.latest() || !service->currentUser())
        return {.key = u"auth-screen"_s};
    const DeletionValue deletion = m_container.read(deletionRequestedAtProvider);
    // Not knowing whether the account is about to go must not let the user add to it.
    if (deletion.isLoading())
        return m_lookupOverdue ? unreachable : splash;
    if (deletion.hasError())
        return unreachable;
    if (const std::optional<QDateTime> &requested = *deletion.latest())
        return {.key = u"pending-deletion"_s, .requestedAt = *requested};
    return {.key = u"home-shell"_s};
}

void AuthGate::choose()
{
    show(branch());
}

void AuthGate::show(const Branch &next)
{
    if (m_branch && m_branch->key == next.key && m_branch->requestedAt == next.requestedAt) {
        if (auto *auth = qobject_cast<AuthScreen *>(m_shown.data()))
            auth->welcome()->setNotice(next.notice);
        return;
    }
    const bool first = !m_branch;
    m_branch = next;
    if (!first) {
        crossFade(this, crossFadeDuration);
        closeRoutesAbove();
    }
    m_shell = nullptr;
    if (m_shown) {
        // Later, not here: the graph may be telling the old view's watchers of this very change.
        m_shown->hide();
        m_shown->deleteLater();
    }
    m_shown = make(next);
    layout()->addWidget(m_shown);
}

QWidget *AuthGate::make(const Branch &next)
{
    if (next.key == u"auth-screen") {
        auto *auth = new AuthScreen(m_container);
        auth->welcome()->setNotice(next.notice);
        return auth;
    }
    if (next.key == u"pending-deletion")
        return new PendingDeletionScreen(m_container, next.requestedAt);
    if (next.key == u"home-shell") {
        m_shell = new HomeShell(m_container);
        return new LocalImportPrompt(m_container, m_shell);
    }
    return new AuthSplash;
}

void AuthGate::closeRoutesAbove()
{
    Navigator *window = Navigator::rootOf(this);
    if (window == nullptr)
        return;
    while (window->depth() > 1)
        window->close(window->top(), {});
}

} // namespace velto
