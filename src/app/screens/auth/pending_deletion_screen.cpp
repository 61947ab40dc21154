/*
 * Tells the user until when the account can still be kept, and offers to cancel its deletion or to
 * sign out. Both actions do nothing without an account service; with one, they await their request
 * through answerOf() and show a message on failure. Neither moves to another page itself.
 * Cancelling also locks the buttons, and gives them back only when it fails.
 */
#include "pending_deletion_screen.h"

#include "account_request.h"
#include "models/account_rules.h"
#include "providers/account/account_providers.h"
#include "providers/account/account_writes.h"
#include "state/container.h"
#include "widgets/buttons/link_button.h"
#include "widgets/buttons/primary_button.h"
#include "widgets/logo_mark.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kColumnWidth = 420;
constexpr TextLook kTitle{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, 24, QFont::Bold};
constexpr TextLook kBody{&AppTextTheme::bodyLarge, &VeltoColors::inkSoft};
constexpr TextLook kError{&AppTextTheme::bodyMedium, &AppColorScheme::error};
constexpr TextLook kSignOut{&AppTextTheme::labelLarge, &VeltoColors::inkSoft};

// Gives the page's texts their common form. The error line is made here too, from the
// constructor's initializer list, with an empty text that showError() fills later.
[[nodiscard]] TextView *centred(const QString &text, const TextLook &look, const QString &key)
{
    auto *view = new TextView(text, look);
    view->setObjectName(key);
    view->setAlignment(Qt::AlignCenter);
    view->setWrapped(true);
    return view;
}

} // namespace

PendingDeletionScreen::PendingDeletionScreen(state::Container &container, const QDateTime &requestedAt, QWidget *parent)
    : Page(parent), m_container(container), m_requestedAt(requestedAt),
      m_error(centred(QString(), kError, u"pending-error"_s)), m_cancel(new PrimaryButton(u"탈퇴 취소하고 계속하기"_s)),
      m_signOut(new LinkButton(u"로그아웃"_s, kSignOut, false))
{
    setObjectName(u"pending-deletion"_s);
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    auto *scroll =
        new ScrollPane(ScrollPane::Height::room, {.maxWidth = kColumnWidth, .margins = QMargins(24, 24, 24, 24)});
    page->addWidget(scroll);
    QVBoxLayout *column = scroll->column();
    // This stretch and the one at the end share the spare height equally, which centres the
    // content between them.
    column->addStretch();
    column->addWidget(new LogoMark(40), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(centred(u"탈퇴를 신청한 계정이에요"_s, kTitle, u"pending-title"_s));
    column->addSpacing(14);
    // The deadline is worked out from the time of the request and not from the present, so opening
    // the page again later does not push it back.
    column->addWidget(
        centred(deadlineLabel(deletionDeadline(requestedAt)) +
                    u"에 모든 정보가 완전히 지워져요. 그 전까지는 탈퇴를 취소하고 예전처럼 쓸 수 있어요."_s,
                kBody, u"pending-body"_s));
    column->addSpacing(16);
    // The spacings of 16 before and after the error stay while it is hidden, so the text and the
    // button remain at least 32 apart.
    m_error->hide();
    column->addWidget(m_error);
    column->addSpacing(16);
    m_cancel->setObjectName(u"pending-cancel"_s);
    column->addWidget(m_cancel);
    column->addSpacing(8);
    m_signOut->setObjectName(u"pending-signout"_s);
    m_signOut->setMinimumSize(48, 48);
    column->addWidget(m_signOut, 0, Qt::AlignHCenter);
    column->addStretch();

    connect(m_cancel, &PrimaryButton::clicked, this, [this] { cancelDeletion(); });
    connect(m_signOut, &LinkButton::clicked, this, [this] { signOut(); });
}

// The cancel button shows the work itself, and signing out is disabled so that it cannot be
// started from here in the middle of the request.
void PendingDeletionScreen::setBusy(bool busy)
{
    m_cancel->setBusy(busy);
    m_signOut->setEnabled(!busy);
}

// An empty text hides the line; cancelDeletion() uses this to remove the last error before a new
// try.
void PendingDeletionScreen::showError(const QString &error)
{
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
}

ScreenAction PendingDeletionScreen::cancelDeletion()
{
    // Read only to learn whether there is a service: the request below is made by
    // cancelAccountDeletion(), which gets the container instead.
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!service)
        co_return;
    // Set before the co_await, so the page shows the work for as long as the request runs.
    setBusy(true);
    showError(QString());
    const QString fallback = u"탈퇴를 취소하지 못했어요. 잠시 후 다시 시도해 주세요"_s;
    auto cancelling = cancelAccountDeletion(m_container);
    const auto answer = co_await answerOf(std::move(cancelling), fallback);
    if (answer.succeeded()) {
        // Stays busy: the gate asks again and leaves this page for the home.
        co_return;
    }
    // Reached only on failure: the buttons come back together with the reason, and the user can
    // try again or sign out.
    setBusy(false);
    showError(answer.failure);
}

// The buttons are not locked here, so after a failure there is nothing to restore and only the
// message is shown.
ScreenAction PendingDeletionScreen::signOut()
{
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!service)
        co_return;
    // One message for every failure: the server's reason is of no use here.
    const QString failed = u"로그아웃하지 못했어요. 잠시 후 다시 시도해 주세요"_s;
    auto signingOut = service->signOut();
    // Only success or failure is taken from the answer; its own failure text is left aside.
    const auto answer = co_await answerOf(std::move(signingOut), failed);
    if (!answer.succeeded())
        showError(failed);
}

} // namespace velto
