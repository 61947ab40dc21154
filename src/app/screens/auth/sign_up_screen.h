#pragma once

#include "auth_form_page.h"
#include "models/account_rules.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/screen_action.h"

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class AgreementCard;
class AuthField;
class PrimaryButton;
class BirthdayField;
class LinkButton;
class RuleChip;
class TextView;
enum class TermsKind;

// Creating an e-mail account: nickname, optional birthday, e-mail, the password twice with its
// rules shown live, and the agreements. It goes on to the confirmation page, or leaves the home
// to the gate when the backend signs the new user in at once.
class SignUpScreen : public AuthFormPage
{
    Q_OBJECT

public:
    explicit SignUpScreen(state::Container &container, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScreenAction submit();
    void goSignIn();

    [[nodiscard]] SignUpChecks checks() const;
    [[nodiscard]] bool canSubmit() const;
    void refresh();
    void showBusy(bool busy);
    // Under the e-mail field with the sign-in link when `offerSignIn`, else under the card.
    void setError(const QString &error, bool offerSignIn);

    state::Container &m_container;
    AuthField *m_nickname;
    BirthdayField *m_birthday;
    AuthField *m_email;
    QWidget *m_errorNearEmail;
    AuthField *m_password;
    RuleChip *m_ruleLength;
    RuleChip *m_ruleDigit;
    AuthField *m_confirmation;
    AgreementCard *m_agreements;
    QWidget *m_errorUnderCard;
    TextView *m_error;
    PrimaryButton *m_submit;
    LinkButton *m_toSignIn;
    bool m_emailTouched = false;
    // The submit's hold once the page leaves for the mail check: nothing on it can be pressed
    // meanwhile. Before the flag, so that it ends after it and touches nothing.
    std::optional<BusyFlag::Hold> m_leaving;
    BusyFlag m_busy{[this](bool busy) { showBusy(busy); }};
};

} // namespace velto
