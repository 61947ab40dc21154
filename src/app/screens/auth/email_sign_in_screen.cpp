/*
 * Signs the user in with an address and a password, and sends a password-reset mail on request.
 * Both actions first go through readyService(), which checks the address and fetches the account
 * service, or shows the reason and returns null. submit() then holds the busy flag, whose callback
 * locks the controls until the answer is in. Edits take old messages away and decide again whether
 * the submit button is available.
 */
#include "email_sign_in_screen.h"

#include "account_request.h"
#include "auth_looks.h"
#include "auth_routes.h"
#include "models/account_rules.h"
#include "providers/account/account_providers.h"
#include "social_offer.h"
#include "widgets/auth/auth_field.h"
#include "widgets/auth/check_row.h"
#include "widgets/auth/small_logo.h"
#include "widgets/auth/social_buttons.h"
#include "widgets/buttons/link_button.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/divider_line.h"
#include "widgets/frame/route_keys.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kKeep{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kForgot{&AppTextTheme::labelLarge, &VeltoColors::accent, {}, QFont::Bold};
constexpr TextLook kOr{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};

// Makes a message line that starts empty and hidden, so it takes no room in the form until
// showText() gives it words.
[[nodiscard]] TextView *message(const TextLook &look, const QString &key)
{
    auto *view = new TextView(QString(), look);
    view->setObjectName(key);
    view->setWrapped(true);
    view->hide();
    return view;
}

// Text and visibility move together: passing an empty string is how a message is taken away.
void showText(TextView *view, const QString &text)
{
    view->setText(text);
    view->setVisible(!text.isEmpty());
}

} // namespace

EmailSignInScreen::EmailSignInScreen(state::Container &container, const QString &initialEmail, QWidget *parent)
    : AuthFormPage(parent), m_container(container), m_email(new AuthField(u"이메일"_s, AuthInput::email)),
      m_password(new AuthField(u"비밀번호"_s, AuthInput::password)),
      m_error(message(authLooks::error, u"auth-error"_s)), m_info(message(authLooks::info, u"auth-info"_s)),
      m_keep(new CheckRow(22)), m_forgot(new LinkButton(u"비밀번호를 잊었어요"_s, kForgot, false)),
      m_submit(new PrimaryButton(u"로그인"_s)), m_toSignUp(new LinkButton(u"회원가입"_s, authLooks::strongLink, false))
{
    QVBoxLayout *form = this->form();
    form->addWidget(new SmallLogo, 0, Qt::AlignLeft);
    form->addSpacing(18);
    addHeading(u"다시 만나서\n반가워요"_s, u"이메일로 로그인해요"_s);

    m_email->setObjectName(u"auth-email"_s);
    // Filled in before the edit handlers are connected, so edited() does not run for it; the
    // setAvailable() at the end of the constructor takes it into account instead.
    m_email->setText(initialEmail);
    // Typing starts in the first field that is still empty.
    setOpeningFocus(initialEmail.isEmpty() ? m_email : m_password);
    form->addWidget(m_email);
    form->addSpacing(12);
    m_password->setObjectName(u"auth-password"_s);
    form->addWidget(m_password);
    form->addSpacing(8);
    form->addWidget(m_error);
    form->addWidget(m_info);

    auto *options = new QHBoxLayout;
    m_keep->setObjectName(u"auth-keep"_s);
    m_keep->row()->addWidget(new TextView(u"로그인 유지"_s, kKeep));
    m_keep->setAccessibleName(u"로그인 유지"_s);
    // Goes through the setter, so the tick on screen and m_keepSignedIn start out equal.
    setKeepSignedIn(true);
    options->addWidget(m_keep);
    options->addStretch();
    m_forgot->setObjectName(u"auth-forgot"_s);
    m_forgot->setMinimumSize(44, 44);
    options->addWidget(m_forgot);
    form->addLayout(options);
    form->addSpacing(12);

    m_submit->setObjectName(u"auth-submit"_s);
    form->addWidget(m_submit);
    form->addSpacing(24);

    auto *divider = new QHBoxLayout;
    divider->setSpacing(14);
    divider->addWidget(new DividerLine(Qt::Horizontal), 1);
    divider->addWidget(new TextView(u"또는 간편하게"_s, kOr));
    divider->addWidget(new DividerLine(Qt::Horizontal), 1);
    form->addLayout(divider);
    form->addSpacing(16);
    auto *social = new QHBoxLayout;
    social->setSpacing(16);
    social->addStretch();
    // The number of buttons depends on the providers on offer; the equal stretches before and
    // after them keep the row centred for one as for several.
    for (const SocialProvider provider : offeredSocialProviders(container))
        social->addWidget(new SocialRoundButton(provider));
    social->addStretch();
    form->addLayout(social);
    form->addStretch();

    m_toSignUp->setObjectName(u"auth-to-signup"_s);
    setFooter(u"벨토가 처음이에요 "_s, m_toSignUp);

    connect(m_email, &AuthField::edited, this, &EmailSignInScreen::edited);
    connect(m_password, &AuthField::edited, this, &EmailSignInScreen::edited);
    // Submitting the address field only moves the focus on to the password; it is the password
    // field that submits the form.
    connect(m_email, &AuthField::submitted, m_password, [this] { m_password->setFocus(Qt::TabFocusReason); });
    connect(m_password, &AuthField::submitted, this, [this] { submit(); });
    connect(m_submit, &PrimaryButton::clicked, this, [this] { submit(); });
    connect(m_keep, &CheckRow::clicked, this, [this] { setKeepSignedIn(!m_keepSignedIn); });
    connect(m_forgot, &LinkButton::clicked, this, [this] { forgot(); });
    connect(m_toSignUp, &LinkButton::clicked, this, [this] { replaceWithSignUp(this, &m_container); });
    // Sets the button's first state. The password field starts empty, so the button starts
    // unavailable even when an address was handed in.
    m_submit->setAvailable(canSubmit());
}

// The address is trimmed and the password is not: three spaces count as an empty address, but as a
// password they are text like any other.
bool EmailSignInScreen::canSubmit() const
{
    // Neither the pattern nor a length counts here: the pattern is checked on submitting.
    return !m_email->text().trimmed().isEmpty() && !m_password->text().isEmpty();
}

// The messages speak of the input as it was, so an edit to either field removes the address error,
// the general error and the notice together.
void EmailSignInScreen::edited()
{
    m_email->setErrorText(QString());
    showText(m_error, QString());
    showText(m_info, QString());
    m_submit->setAvailable(canSubmit());
}

// Run by the busy flag when it changes. The lock matters beyond looks: submit() reads the address
// and the password after its first co_await, and disabled fields keep the user from changing them
// in the meantime.
void EmailSignInScreen::showBusy(bool busy)
{
    m_submit->setBusy(busy);
    // The controls are of different classes, so the casts give the braced list the single element
    // type that the loop needs.
    for (QWidget *control :
         {static_cast<QWidget *>(m_email), static_cast<QWidget *>(m_password), static_cast<QWidget *>(m_keep),
          static_cast<QWidget *>(m_forgot), static_cast<QWidget *>(m_toSignUp)})
        control->setEnabled(!busy);
}

void EmailSignInScreen::showError(const QString &error)
{
    showText(m_error, error);
}

void EmailSignInScreen::showInfo(const QString &info)
{
    showText(m_info, info);
}

void EmailSignInScreen::setKeepSignedIn(bool keep)
{
    m_keepSignedIn = keep;
    m_keep->setTicked(keep);
}

// The address comes first, so with a bad address and no service only the error at the field shows.
// The caller brings the wording because submit() and forgot() ask for the address for different
// reasons.
std::shared_ptr<AuthService> EmailSignInScreen::readyService(const QString &emailError)
{
    if (!isEmailAddress(m_email->text())) {
        m_email->setErrorText(emailError);
        return nullptr;
    }
    std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!service)
        showError(u"서버 설정이 아직 없어요"_s);
    return service;
}

ScreenAction EmailSignInScreen::submit()
{
    // The password field can submit while the button is unavailable, so canSubmit() is asked again
    // here. The flag turns away a second call while the first one waits.
    if (m_busy.isSet() || !canSubmit())
        co_return;
    const std::shared_ptr<AuthService> service = readyService(u"이메일 주소를 다시 확인해 주세요"_s);
    if (!service)
        co_return;
    // Held until the coroutine ends, so leaving it by an exception unlocks the controls just as a
    // normal end does.
    const std::optional<BusyFlag::Hold> busy = m_busy.hold();
    showError(QString());
    showInfo(QString());
    // Written before every attempt, whatever comes of it: the gate reads it at the next start.
    const std::shared_ptr<SessionPreference> preference = m_container.read(sessionPreferenceProvider);
    co_await preference->setKeepSignedIn(m_keepSignedIn);
    // The fallback and the task below are locals of the coroutine, so they live in its frame and
    // last across the co_await.
    const QString fallback = u"잠시 후 다시 시도해 주세요"_s;
    auto signingIn = service->signIn(m_email->text(), m_password->text());
    const auto answer = co_await answerOf(std::move(signingIn), fallback);
    // No branch on success is needed, since an empty failure text hides the error line.
    showError(answer.failure);
}

// Only the address is needed here, so canSubmit() is not asked and an empty password does not
// stand in the way.
ScreenAction EmailSignInScreen::forgot()
{
    const std::shared_ptr<AuthService> service = readyService(u"비밀번호를 찾을 이메일을 먼저 입력해 주세요"_s);
    if (!service)
        co_return;
    const QString fallback = u"잠시 후 다시 시도해 주세요"_s;
    auto sending = service->sendPasswordReset(m_email->text().trimmed());
    const auto answer = co_await answerOf(std::move(sending), fallback);
    if (!answer.succeeded()) {
        showError(answer.failure);
        co_return;
    }
    // The error goes before the notice is shown, so the two lines do not contradict each other.
    showError(QString());
    showInfo(u"비밀번호 재설정 메일을 보냈어요. 메일함을 확인해 주세요."_s);
}

} // namespace velto
