#pragma once

#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <QDateTime>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class PrimaryButton;
class LinkButton;
class TextView;

// What a signed-in user whose account is to be deleted sees instead of the home: when everything
// will be erased, and the ways out: cancel the deletion, or sign out.
class PendingDeletionScreen : public Page
{
    Q_OBJECT

public:
    PendingDeletionScreen(state::Container &container, const QDateTime &requestedAt, QWidget *parent = nullptr);

    [[nodiscard]] const QDateTime &requestedAt() const { return m_requestedAt; }

private:
    ScreenAction cancelDeletion();
    ScreenAction signOut();
    void setBusy(bool busy);
    void showError(const QString &error);

    state::Container &m_container;
    QDateTime m_requestedAt;
    TextView *m_error;
    PrimaryButton *m_cancel;
    LinkButton *m_signOut;
};

} // namespace velto
