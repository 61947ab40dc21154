/*
 * Builds the account panel of the settings and runs its four actions. The constructor lays out the
 * widgets and watches the profile; what arrives goes to showProfile, which keeps the profile in
 * m_profile for copyCode and sets the name, the code and the copy button. The actions are
 * coroutines started by button clicks. Copying data in, signing out and deleting ask first and go
 * on only after a clear yes. They read their service from the container when they run, so the card
 * holds no service of its own.
 */
#include "account_card.h"

#include "providers/account/account_providers.h"
#include "providers/photos/photo_providers.h"
#include "screens/auth/local_import.h"
#include "screens/settings/delete_account_dialog.h"
#include "state/state.h"
#include "widgets/auth/copy_to_clipboard.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {

namespace {

constexpr TextLook kNameLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 18, QFont::ExtraBold};
constexpr TextLook kEmailLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kCodeLabelLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kCodeLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, 17, QFont::Bold};
constexpr double kCodeSpacing = 2;

// The name the card shows: the profile's nickname, else the address up to its "@".
[[nodiscard]] QString displayName(const AppUser &user, const std::optional<Profile> &profile)
{
    // An empty nickname counts as none, so the card's title does not go blank for a profile
    // without one.
    if (profile && !profile->nickname.isEmpty())
        return profile->nickname;
    // Section 0 is the part before the first "@": "ab@cd" gives "ab". A text without "@" comes
    // back whole.
    return user.email.section(u'@', 0, 0);
}

} // namespace

// The name and the code start empty and get their texts from showProfile. The widgets are made
// without a parent; the layouts they are added to hand them to the card or its panels, which then
// own them.
AccountCard::AccountCard(state::Container &container, const AppUser &user, QWidget *parent)
    : QWidget(parent), m_container(container), m_user(user), m_name(new TextView({}, kNameLook)),
      m_code(new TextView({}, kCodeLook)), m_copy(new IconButton(Icon::copy, u"친구 코드 복사"_s))
{
    setObjectName(u"account-card"_s);
    m_name->setObjectName(u"account-nickname"_s);
    m_name->setElided(true);
    auto *email = new TextView(user.email, kEmailLook);
    email->setObjectName(u"account-email"_s);
    email->setElided(true);

    m_code->setObjectName(u"account-friend-code"_s);
    m_code->setElided(true);
    m_code->setLetterSpacing(kCodeSpacing);
    m_copy->setObjectName(u"account-copy-code"_s);
    // With the card as its context, the connection ends when the card is destroyed, so the
    // captured `this` is not used after that.
    connect(m_copy, &QAbstractButton::clicked, this, [this] { copyCode(); });
    auto *codes = new QVBoxLayout;
    codes->setSpacing(2);
    codes->addWidget(new TextView(u"친구 코드"_s, kCodeLabelLook));
    codes->addWidget(m_code);
    auto *codeBox = new Panel({.fill = &VeltoColors::panelFill, .radius = 12});
    auto *codeRow = new QHBoxLayout(codeBox);
    codeRow->setContentsMargins(14, 10, 6, 10);
    // The stretch of 1 gives the spare width to the texts and keeps the copy button at the right
    // edge.
    codeRow->addLayout(codes, 1);
    codeRow->addWidget(m_copy);

    auto *import = new TextButton(u"이 기기의 일정 내 계정으로 옮기기"_s, &VeltoColors::accent);
    import->setObjectName(u"account-import"_s);
    connect(import, &QAbstractButton::clicked, this, [this] { importLocal(); });
    auto *signOut = new TextButton(u"로그아웃"_s, &AppColorScheme::error);
    signOut->setObjectName(u"account-signout"_s);
    // The local button is also called signOut and hides the method, so the call has to go through
    // `this->`.
    connect(signOut, &QAbstractButton::clicked, this, [this] { this->signOut(); });
    auto *remove = new TextButton(u"회원 탈퇴"_s, &VeltoColors::inkMuted);
    remove->setObjectName(u"account-delete"_s);
    connect(remove, &QAbstractButton::clicked, this, [this] { deleteAccount(); });
    auto *leaving = new QHBoxLayout;
    leaving->setSpacing(4);
    // The stretch in front pushes both buttons to the right.
    leaving->addStretch(1);
    leaving->addWidget(signOut);
    leaving->addWidget(remove);

    auto *panel = new Panel({.fill = &AppColorScheme::surface, .radius = 18});
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 10);
    column->setSpacing(4);
    column->addWidget(m_name);
    column->addWidget(email);
    column->addSpacing(10);
    column->addWidget(codeBox);
    column->addSpacing(6);
    column->addWidget(import, 0, Qt::AlignLeft);
    column->addLayout(leaving);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(panel);

    container.watcher(this)->watch(
        profileProvider, [this](const state::AsyncValue<std::optional<Profile>> &profile) { showProfile(profile); });
}

// Puts the profile's state on the card. It sets each of the three widgets on every call, so
// nothing of an earlier state stays behind.
void AccountCard::showProfile(const state::AsyncValue<std::optional<Profile>> &profile)
{
    // Two absences become one here: no value at all, and a value that says there is no profile.
    // From here on m_profile alone tells whether there is a code to show and copy.
    m_profile = profile.hasValue() ? *profile.latest() : std::nullopt;
    m_name->setText(displayName(m_user, m_profile));
    // A profile at hand is checked before the loading state, so the loading text cannot take the
    // place of a known code. Without a profile the text tells waiting from having nothing.
    if (m_profile)
        m_code->setText(m_profile->friendCode);
    else
        m_code->setText(profile.isLoading() ? u"불러오는 중..."_s : u"-"_s);
    m_copy->setEnabled(m_profile.has_value());
}

ScreenAction AccountCard::copyCode()
{
    // The button is disabled without a profile, but the code below dereferences m_profile, so the
    // method checks for itself.
    if (!m_profile)
        co_return;
    QCoro::Task<> copying = copyToClipboard(m_profile->friendCode);
    co_await std::move(copying);
    // Comes after the awaited copy, so the message does not announce a copy still under way.
    MessageBar::of(this)->show(u"친구 코드를 복사했어요"_s, 2s);
}

// Counts what could be copied, asks with that count, then leaves the copying to runImport. Each
// step can end the action before the next one starts.
ScreenAction AccountCard::importLocal()
{
    // The local shared pointer keeps the importer alive while the counting is awaited, even if the
    // provider gives up its own in the meantime.
    const std::shared_ptr<LocalImporter> importer = m_container.read(localImporterProvider);
    if (!importer)
        co_return;
    int count = 0;
    try {
        QCoro::Task<int> counting = importer->countImportable();
        count = co_await std::move(counting);
    } catch (const std::exception &failure) {
        // Every failure is told, and the copy is not offered.
        tellFailure(*MessageBar::of(this), failure, u"옮기지 못했어요. 잠시 후 다시 시도해 주세요"_s);
        co_return;
    }
    // With nothing to copy the user gets a message in place of a question about 0 entries.
    if (count == 0) {
        MessageBar::of(this)->show(u"옮길 일정이 이 기기에 없어요"_s);
        co_return;
    }
    QCoro::Task<std::optional<bool>> asking = showImportDialog(this, count);
    const std::optional<bool> accepted = co_await std::move(asking);
    // An empty answer counts as a no, so only an explicit true starts the import.
    if (!accepted.value_or(false))
        co_return;
    QCoro::Task<> importing = runImport(this, m_container);
    co_await std::move(importing);
}

ScreenAction AccountCard::signOut()
{
    Alert<bool> question{
        .title = u"로그아웃할까요?"_s,
        .text = u"다시 로그인하면 계속 이용할 수 있어요."_s,
        .answers = {{.label = u"취소"_s, .value = false, .key = u"signout-cancel"_s},
                    {.label = u"로그아웃"_s, .value = true, .key = u"signout-confirm"_s}},
        .key = u"signout-dialog"_s,
    };
    QCoro::Task<std::optional<bool>> asking = showAlertDialog<bool>(this, std::move(question));
    const std::optional<bool> yes = co_await std::move(asking);
    // Read after the answer, since the dialog may stay open for long and the service may have
    // changed or gone by then.
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!yes.value_or(false) || !service)
        co_return;
    // Success shows no message here; only a failure is told.
    try {
        QCoro::Task<> leaving = service->signOut();
        co_await std::move(leaving);
    } catch (const std::exception &failure) {
        // One message for every failure, the account's own included: its reason is of no use here.
        qWarning("velto: sign-out failed: %s", failure.what());
        MessageBar::of(this)->show(u"로그아웃하지 못했어요. 잠시 후 다시 시도해 주세요"_s);
    }
}

// Runs in the same order as signOut: ask, read the service, call it. Unlike signOut it also
// confirms success.
ScreenAction AccountCard::deleteAccount()
{
    QCoro::Task<std::optional<bool>> asking = askDeleteAccount(this);
    const std::optional<bool> yes = co_await std::move(asking);
    const std::shared_ptr<AuthService> service = m_container.read(authServiceProvider);
    if (!yes.value_or(false) || !service)
        co_return;
    try {
        QCoro::Task<> deleting = service->deleteAccount();
        co_await std::move(deleting);
    } catch (const std::exception &failure) {
        // Every failure is told, in place of the request's confirmation.
        tellFailure(*MessageBar::of(this), failure, u"탈퇴하지 못했어요. 잠시 후 다시 시도해 주세요"_s);
        co_return;
    }
    // Reached only when the request ended without an exception, because the handler above returns.
    MessageBar::of(this)->show(u"탈퇴를 신청했어요. 3일 안에 다시 로그인하면 취소할 수 있어요"_s);
}

} // namespace velto
