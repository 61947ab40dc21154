/*
 * Builds the sign-up form, judges it as it is filled in and sends it. An edit of the nickname, the
 * e-mail or either password clears the message and runs refresh(), which takes new results from
 * checkSignUp() and hands them to the fields, the rule chips and the button. submit() asks
 * canSubmit() again, holds m_busy across its waits, and ends on the mail check page, with a
 * message, or silently after a plain success. One message label serves two places on the form, and
 * setError() moves it between them.
 */
#include "sign_up_screen.h"

#include "account_request.h"
#include "agreement_card.h"
#include "auth_looks.h"
#include "auth_routes.h"
#include "birthday_field.h"
#include "providers/account/account_providers.h"
#include "rule_chip.h"
#include "terms_screen.h"
#include "widgets/auth/auth_field.h"
#include "widgets/buttons/link_button.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/frame/route_keys.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kErrorLink{&AppTextTheme::bodySmall, &VeltoColors::accent, {}, QFont::Bold};
constexpr TextLook kFooterLink{&AppTextTheme::labelLarge, &VeltoColors::accent, {}, QFont::Bold};
constexpr int kNicknameMaxLength = 10;

// A place on the form the error message can stand in.
[[nodiscard]] QWidget *errorPlace()
{
    // The place has no parent until the form's layout takes it in. Its row must stay a
    // QHBoxLayout, because setError() casts to that type to insert the message.
    auto *place = new QWidget;
    auto *row = new QHBoxLayout(place);
    row->setContentsMargins(4, 4, 0, 4);
    row->setSpacing(6);
    place->hide();
    return place;
}

} // namespace

SignUpScreen::SignUpScreen(state::Container &container, QWidget *parent)
    : AuthFormPage(parent), m_container(container), m_nickname(new AuthField(u"닉네임"_s, AuthInput::nickname)),
      m_birthday(new BirthdayField), m_email(new AuthField(u"이메일"_s, AuthInput::email)),
      m_errorNearEmail(errorPlace()), m_password(new AuthField(u"비밀번호"_s, AuthInput::newPassword)),
      m_ruleLength(new RuleChip(u"8자 이상"_s)), m_ruleDigit(new RuleChip(u"숫자 포함"_s)),
      m_confirmation(new AuthField(u"비밀번호 확인"_s, AuthInput::newPassword)), m_agreements(new AgreementCard),
      m_errorUnderCard(errorPlace()), m_error(new TextView(QString(), authLooks::error)),
      m_submit(new PrimaryButton(u"가입하기"_s)), m_toSignIn(new LinkButton(u"로그인"_s, kFooterLink, false))
{
    QVBoxLayout *form = this->form();
    addHeading(u"벨토에 오신 걸\n환영해요"_s, u"친구들이 부를 이름부터 정해요"_s);

    m_nickname->setObjectName(u"auth-nickname"_s);
    setOpeningFocus(m_nickname);
    m_nickname->setMaxLength(kNicknameMaxLength);
    form->addWidget(m_nickname);
    form->addSpacing(12);
    form->addWidget(m_birthday);
    form->addSpacing(12);
    m_email->setObjectName(u"auth-email"_s);
    m_email->input()->installEventFilter(this);
    form->addWidget(m_email);
    auto *signIn = new LinkButton(u"로그인"_s, kErrorLink, true);
    signIn->setObjectName(u"auth-error-signin"_s);
    m_errorNearEmail->layout()->addWidget(signIn);
    static_cast<QHBoxLayout *>(m_errorNearEmail->layout())->addStretch();
    form->addWidget(m_errorNearEmail);
    form->addSpacing(12);
    m_password->setObjectName(u"auth-password"_s);
    form->addWidget(m_password);
    form->addSpacing(8);
    auto *rules = new QHBoxLayout;
    rules->setContentsMargins(4, 0, 0, 0);
    rules->setSpacing(14);
    m_ruleLength->setObjectName(u"rule-length"_s);
    m_ruleDigit->setObjectName(u"rule-digit"_s);
    rules->addWidget(m_ruleLength);
    rules->addWidget(m_ruleDigit);
    rules->addStretch();
    form->addLayout(rules);
    form->addSpacing(12);
    m_confirmation->setObjectName(u"auth-password-confirm"_s);
    form->addWidget(m_confirmation);
    form->addSpacing(20);
    form->addWidget(m_agreements);
    form->addWidget(m_errorUnderCard);
    form->addSpacing(20);
    m_submit->setObjectName(u"auth-submit"_s);
    form->addWidget(m_submit);
    form->addStretch();

    m_error->setObjectName(u"auth-error"_s);
    m_error->setWrapped(true);
    // The message waits, hidden, in its place under the card, so the page owns it before any shows.
    setError(QString(), false);
    m_toSignIn->setObjectName(u"auth-to-signin"_s);
    setFooter(u"이미 계정이 있어요 "_s, m_toSignIn);

    // Any edit takes the message away; the offer of signing in only ever goes with a message.
    for (AuthField *field : {m_nickname, m_email, m_password, m_confirmation}) {
        connect(field, &AuthField::edited, this, [this] {
            setError(QString(), false);
            refresh();
        });
    }
    // Submitting a field moves on to the next one that has to be filled. The birthday is passed
    // over, as canSubmit() does not ask for it.
    connect(m_nickname, &AuthField::submitted, this, [this] { m_email->setFocus(Qt::TabFocusReason); });
    connect(m_email, &AuthField::submitted, this, [this] { m_password->setFocus(Qt::TabFocusReason); });
    connect(m_password, &AuthField::submitted, this, [this] { m_confirmation->setFocus(Qt::TabFocusReason); });
    connect(m_agreements, &AgreementCard::changed, this, &SignUpScreen::refresh);
    connect(m_agreements, &AgreementCard::openTerms, this, [this](TermsKind kind) { openTerms(this, kind); });
    connect(m_submit, &PrimaryButton::clicked, this, [this] { submit(); });
    connect(signIn, &LinkButton::clicked, this, [this] { goSignIn(); });
    connect(m_toSignIn, &LinkButton::clicked, this, [this] { goSignIn(); });
    refresh();
}

SignUpChecks SignUpScreen::checks() const
{
    return checkSignUp(m_nickname->text(), m_email->text(), m_password->text(), m_confirmation->text());
}

// The same test sets the button's state and guards submit(), so the two cannot disagree. A running
// request makes it false however well the form is filled in.
bool SignUpScreen::canSubmit() const
{
    const SignUpChecks now = checks();
    return now.nicknameOk && now.emailValid && now.passwordOk() && now.confirmMatches && m_agreements->requiredSet() &&
           !m_busy.isSet();
}

void SignUpScreen::refresh()
{
    const SignUpChecks now = checks();
    m_nickname->setOkText(now.nicknameOk ? u"쓸 수 있어요"_s : QString());
    // A wrong address is pointed out only after the field has once been left with text in it, and
    // an empty field gets no error.
    const bool emailWrong = m_emailTouched && !m_email->text().isEmpty() && !now.emailValid;
    m_email->setErrorText(emailWrong ? u"이메일 주소를 다시 확인해 주세요"_s : QString());
    m_ruleLength->setMet(now.passwordLong);
    m_ruleDigit->setMet(now.passwordDigit);
    m_confirmation->setErrorText(now.confirmFilled && !now.confirmMatches ? u"비밀번호가 달라요"_s : QString());
    m_confirmation->setOkText(now.confirmMatches ? u"일치해요"_s : QString());
    m_submit->setAvailable(canSubmit());
}

// std::exchange() stands last in the condition, so leaving an empty field does not set the flag.
// It returns the old value, so refresh() runs here only the first time; later edits call it
// themselves. The event goes on to the base class in either case.
bool SignUpScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Once the address has been left with text in it, its mistakes are shown as it is edited.
    if (watched == m_email->input() && event->type() == QEvent::FocusOut && !m_email->text().isEmpty() &&
        !std::exchange(m_emailTouched, true))
        refresh();
    return AuthFormPage::eventFilter(watched, event);
}

void SignUpScreen::showBusy(bool busy)
{
    m_submit->setBusy(busy);
    // The casts give the list one element type; a braced list of different pointer types would not
    // compile. The submit button is left out because refresh() sets its state through canSubmit().
    for (QWidget *control : {static_cast<QWidget *>(m_nickname), static_cast<QWidget *>(m_birthday),
                             static_cast<QWidget *>(m_email), static_cast<QWidget *>(m_password),
                             static_cast<QWidget *>(m_confirmation), static_cast<QWidget *>(m_toSignIn)})
        control->setEnabled(!busy);
    refresh();
}

void SignUpScreen::goSignIn()
{
    replaceWithSignIn(this, &m_container, m_email->text().trimmed());
}

void SignUpScreen::setError(const QString &error, bool offerSignIn)
{
    QWidget *place = offerSignIn ? m_errorNearEmail : m_errorUnderCard;
    // A widget stands in one layout at a time, so inserting the label takes it out of the other
    // place. Index 0 puts it before the sign-in link, and the stretch of 1 gives it the spare
    // width. An empty error hides both places, whatever offerSignIn says.
    static_cast<QHBoxLayout *>(place->layout())->insertWidget(0, m_error, 1);
    m_error->setText(error);
    m_errorNearEmail->setVisible(!error.isEmpty() && offerSignIn);
    m_errorUnderCard->setVisible(!error.isEmpty() && !offerSignIn);
}

ScreenAction SignUpScreen::submit()
{
    if (!canSubmit())
        co_return;
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!service) {
        setError(u"서버 설정이 아직 없어요"_s, false);
        co_return;
    }
    // Taken before the first co_await: from there on the event loop runs again, and a second click
    // has to find m_busy set so that canSubmit() turns it away.
    std::optional<BusyFlag::Hold> busy = m_busy.hold();
    setError(QString(), false);
    // The gate reads it at the next start; a new account stays signed in.
    const std::shared_ptr<SessionPreference> preference = m_container.read(sessionPreferenceProvider);
    co_await preference->setKeepSignedIn(true);
    const SignUpForm signUp{
        .email = m_email->text(),
        .password = m_password->text(),
        .nickname = m_nickname->text(),
        .marketingOptIn = m_agreements->isSet(AgreementCard::marketing),
        .birthday = m_birthday->birthday(),
    };
    const QString fallback = u"잠시 후 다시 시도해 주세요"_s;
    auto signingUp = service->signUp(signUp);
    const auto answer = co_await answerOf(std::move(signingUp), fallback);
    if (answer.value == SignUpOutcome::needsEmailConfirmation) {
        // Moved into the member, the hold outlives this coroutine. Left in the local, it would end
        // at the co_return and free the form while the page is being replaced.
        m_leaving.emplace(std::move(*busy));
        replaceWithCheckMail(this, &m_container, m_email->text().trimmed());
        co_return;
    }
    // Reached after a failure and after a success that needs no mail check. The controls come back
    // first; then only a failure leaves a message, under the e-mail field if the answer offers
    // signing in.
    busy.reset();
    if (!answer.succeeded())
        setError(answer.failure, answer.offerSignIn);
}

} // namespace velto
