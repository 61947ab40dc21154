#pragma once

#include "auth_form_page.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/screen_action.h"

#include <memory>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class AuthField;
class AuthService;
class PrimaryButton;
class CheckRow;
class LinkButton;
class TextView;

// Signing in with e-mail and password, with the keep-signed-in choice, the password-reset mail and
// the way to sign-up. A successful sign-in goes nowhere itself: the gate sees the user.
class EmailSignInScreen : public AuthFormPage
{
    Q_OBJECT

public:
    EmailSignInScreen(state::Container &container, const QString &initialEmail, QWidget *parent = nullptr);

private:
    ScreenAction submit();
    ScreenAction forgot();

    [[nodiscard]] bool canSubmit() const;
    // The account service once the address passes the pattern; none, with the page saying why,
    // otherwise.
    [[nodiscard]] std::shared_ptr<AuthService> readyService(const QString &emailError);
    void edited();
    void showBusy(bool busy);
    void showError(const QString &error);
    void showInfo(const QString &info);
    void setKeepSignedIn(bool keep);

    state::Container &m_container;
    AuthField *m_email;
    AuthField *m_password;
    TextView *m_error;
    TextView *m_info;
    CheckRow *m_keep;
    LinkButton *m_forgot;
    PrimaryButton *m_submit;
    LinkButton *m_toSignUp;
    bool m_keepSignedIn = true;
    BusyFlag m_busy{[this](bool busy) { showBusy(busy); }};
};

} // namespace velto
