/*
 * Tells the user where the confirmation mail went and sends it again on request. The resend button
 * depends on two values, the busy flag and the seconds left, and showResend() sets it from both;
 * the flag's callback, the cool-down timer and the end of a request all lead there. A successful
 * resend starts the cool-down, while a failed one leaves the button ready for another try.
 */
#include "check_mail_screen.h"

#include "account_request.h"
#include "auth_looks.h"
#include "auth_routes.h"
#include "providers/account/account_providers.h"
#include "resend_button.h"
#include "state/container.h"
#include "widgets/auth/small_logo.h"
#include "widgets/buttons/link_button.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

CheckMailScreen::CheckMailScreen(state::Container &container, const QString &email, QWidget *parent)
    : AuthFormPage(parent), m_container(container), m_email(email), m_resend(new ResendButton),
      m_message(new TextView(QString(), authLooks::error))
{
    QVBoxLayout *form = this->form();
    form->setContentsMargins(0, 20, 0, 0);
    form->addWidget(new SmallLogo, 0, Qt::AlignLeft);
    form->addSpacing(18);
    auto *title = new TextView(u"메일함을\n확인해 주세요"_s, authLooks::heading);
    title->setObjectName(u"check-mail-title"_s);
    form->addWidget(title);
    form->addSpacing(12);
    auto *sent =
        new TextView(email + u" 로 인증 메일을 보냈어요.\n메일의 링크를 누른 뒤 로그인해 주세요."_s, authLooks::body);
    sent->setWrapped(true);
    form->addWidget(sent);
    form->addSpacing(28);
    m_resend->setObjectName(u"resend-mail"_s);
    form->addWidget(m_resend);
    form->addSpacing(10);
    m_message->setObjectName(u"resend-message"_s);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWrapped(true);
    m_message->hide();
    form->addWidget(m_message);
    form->addSpacing(6);
    auto *signIn = new LinkButton(u"로그인 화면으로"_s, authLooks::strongLink, false);
    signIn->setObjectName(u"check-mail-signin"_s);
    signIn->setMinimumSize(44, 48);
    form->addWidget(signIn, 0, Qt::AlignHCenter);
    form->addStretch();

    connect(m_resend, &ResendButton::clicked, this, [this] { resend(); });
    connect(signIn, &LinkButton::clicked, this, [this] { replaceWithSignIn(this, &m_container, m_email); });
    // The button was made without a text, so this call gives it its first label.
    showResend();
}

void CheckMailScreen::showResend()
{
    m_resend->setSending(m_sending.isSet());
    m_resend->setText(m_secondsLeft > 0 ? u"메일 다시 보내기 (%1초)"_s.arg(m_secondsLeft) : u"메일 다시 보내기"_s);
    m_resend->setEnabled(!m_sending.isSet() && m_secondsLeft <= 0);
}

// An empty message hides the view, and a hidden view takes no room in the layout. resend() clears
// the old message this way before it sends.
void CheckMailScreen::setMessage(const QString &message, bool isError)
{
    m_message->setLook(isError ? authLooks::error : authLooks::info);
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

ScreenAction CheckMailScreen::resend()
{
    // The same two conditions disable the button; checked again here, they hold for a call that
    // reaches this function in another way.
    if (m_sending.isSet() || m_secondsLeft > 0)
        co_return;
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!service) {
        setMessage(u"서버 설정이 아직 없어요"_s, true);
        co_return;
    }
    // Raising the flag redraws the button as sending. The hold is kept in an optional so that it
    // can be given up before the coroutine ends.
    std::optional<BusyFlag::Hold> busy = m_sending.hold();
    setMessage(QString(), false);
    const QString fallback = u"잠시 후 다시 시도해 주세요"_s;
    auto sending = service->resendConfirmation(m_email);
    const auto answer = co_await answerOf(std::move(sending), fallback);
    // Released before the answer is dealt with, so the showResend() at the end finds the flag
    // down.
    busy.reset();
    if (answer.succeeded()) {
        setMessage(u"인증 메일을 다시 보냈어요"_s, false);
        startCooldown();
    } else {
        setMessage(answer.failure, true);
    }
    // startCooldown() sets the count without redrawing. This call puts the 30 on the button at
    // once; otherwise the first number to appear would be 29, a second later.
    showResend();
}

void CheckMailScreen::startCooldown()
{
    m_secondsLeft = cooldownSeconds;
    // Each tick takes one second off: the first brings 30 down to 29, and the thirtieth reaches 0,
    // cancels the timer and lets showResend() enable the button again.
    m_cooldown = m_container.scheduler().every(std::chrono::seconds(1), [this] {
        if (--m_secondsLeft <= 0)
            m_cooldown.cancel();
        showResend();
    });
}

} // namespace velto
