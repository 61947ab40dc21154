#pragma once

#include "auth_form_page.h"
#include "base/scheduler.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/screen_action.h"

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class ResendButton;
class TextView;

// After a sign-up that needs the address confirmed: where the mail went, sending it again with a
// cool-down of 30 s after each successful resend, and the way to the sign-in page.
class CheckMailScreen : public AuthFormPage
{
    Q_OBJECT

public:
    static constexpr int cooldownSeconds = 30;

    CheckMailScreen(state::Container &container, const QString &email, QWidget *parent = nullptr);

    [[nodiscard]] int secondsLeft() const { return m_secondsLeft; }

private:
    ScreenAction resend();
    void startCooldown();
    void showResend();
    void setMessage(const QString &message, bool isError);

    state::Container &m_container;
    QString m_email;
    ResendButton *m_resend;
    TextView *m_message;
    Timer m_cooldown;
    int m_secondsLeft = 0;
    BusyFlag m_sending{[this](bool) { showResend(); }};
};

} // namespace velto
