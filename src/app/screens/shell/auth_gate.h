#pragma once

#include "base/scheduler.h"
#include "widgets/frame/screen_action.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class HomeShell;

// Decides what the window shows. Without a backend nobody signs in and the home shell is shown at
// once. With one: the splash until the user is known and the keep-signed-in choice has been
// applied, the signed-out pages while nobody is signed in, then, once the deletion lookup has
// answered, the pending-deletion page or the home with the local-import prompt. A lookup that has
// not answered within a few seconds (the server out of reach) shows the signed-out pages with a
// notice while it keeps asking; its answer then lets the user on by itself. Each change of what is
// shown cross-fades, and the view left is destroyed, so that nothing of one user's session lives
// on into another's; so do the sheets and dialogs left open over the window.
class AuthGate : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds crossFadeDuration{220};
    // How long the splash waits for the deletion lookup before it tells of the server.
    static constexpr std::chrono::milliseconds lookupPatience{3000};

    explicit AuthGate(state::Container &container, QWidget *parent = nullptr);

    // The home shell, while the gate lets the user in.
    [[nodiscard]] HomeShell *homeShell() const;
    // What the gate shows now: its key is "auth-splash", "auth-screen", "home-shell" or
    // "pending-deletion" (none without a backend).
    [[nodiscard]] QWidget *shown() const { return m_shown; }

private:
    // One of the things the gate shows; a change of it cross-fades.
    struct Branch {
        QString key;
        // The deletion request the pending page shows, or the notice of the sign-in page.
        QDateTime requestedAt;
        QString notice;
    };

    void choose();
    // Starts or ends the wait for the deletion lookup's answer as its value changes.
    void followLookup(bool loading);
    [[nodiscard]] Branch branch() const;
    void show(const Branch &next);
    [[nodiscard]] QWidget *make(const Branch &next);
    // Closes every sheet and dialog over the window, so that none outlives the view it belongs to.
    void closeRoutesAbove();
    ScreenAction applyKeepSignedIn();

    state::Container &m_container;
    bool m_configured = false;
    bool m_keepRuleDone = false;
    // The deletion lookup has been asking for longer than lookupPatience.
    bool m_lookupOverdue = false;
    Timer m_lookupWait;
    std::optional<Branch> m_branch;
    QPointer<QWidget> m_shown;
    HomeShell *m_shell = nullptr;
};

} // namespace velto
