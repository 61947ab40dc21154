/*
 * Builds a card with the birthday alert switch and the user's own birthday, which shows only when
 * signed in. Watchers carry the state into the rows, and the profile they deliver is also kept in
 * m_profile. A click on the birthday row runs editMyBirthday, which starts from that profile, asks
 * for a date and saves it. The row's text is not touched there; it changes when the profile
 * provider delivers again.
 */
#include "notification_settings_body.h"

#include "providers/account/account_providers.h"
#include "providers/account/account_writes.h"
#include "providers/friends/birthday_providers.h"
#include "screens/auth/birthday_dialog.h"
#include "settings_cards.h"
#include "state/state.h"
#include "widgets/divider_line.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/panel.h"
#include "widgets/rows/switch_row.h"
#include "widgets/rows/value_row.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kValueLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::Bold};
constexpr TextLook kMissingLook{&AppTextTheme::bodyMedium, &VeltoColors::accent, 15, QFont::Bold};

} // namespace

NotificationSettingsBody::NotificationSettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container)
{
    setObjectName(u"notification-settings"_s);
    auto *alerts = new SwitchRow(u"생일 알림"_s, u"친구가 입력한 생일이 내 캘린더에 표시돼요."_s);
    alerts->setObjectName(u"birthday-alert-switch"_s);
    // The container is captured by reference, as m_container holds it, so it has to outlive this
    // widget.
    connect(alerts, &SwitchRow::switched, this,
            [&container](bool wanted) { container.notifier(birthdayAlertProvider).set(wanted); });

    auto *divider =
        new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07), .onPage = false});
    auto *mine = new ValueRow(u"내 생일"_s, kValueLook, ValueRow::Opens::inPlace);
    mine->setObjectName(u"my-birthday-row"_s);
    mine->valueView()->setObjectName(u"my-birthday-value"_s);
    connect(mine, &QAbstractButton::clicked, this, [this] { editMyBirthday(); });

    QVBoxLayout *cardColumn = nullptr;
    Panel *card = rowsCard(cardColumn);
    cardColumn->addWidget(alerts);
    cardColumn->addWidget(divider);
    cardColumn->addWidget(mine);
    standCardWithNote(this, card, u"다른 알림 설정은 앞으로 여기에 들어와요."_s);

    container.watcher(this)->watch(birthdayAlertProvider, [alerts](bool on) { alerts->setOn(on); });
    container.watcher(this)->watchAll(
        authUserProvider, profileProvider,
        [this, divider, mine](const state::AsyncValue<std::optional<AppUser>> &user,
                              const state::AsyncValue<std::optional<Profile>> &profile) {
            // A user not yet known counts as signed out, so the row stays hidden until there is
            // one.
            const bool signedIn = user.latestOr(std::nullopt).has_value();
            // The line goes with the row, or it would close the card with nothing under it.
            divider->setVisible(signedIn);
            mine->setVisible(signedIn);
            m_profile = profile.latestOr(std::nullopt);
            // A missing profile and a profile without a birthday look the same here: both invite
            // the user to enter one.
            const std::optional<Birthday> birthday = m_profile ? m_profile->birthday : std::nullopt;
            mine->setSubtitle(birthday ? u"친구 캘린더에 표시돼요."_s
                                       : u"입력하지 않았어요. 입력하면 친구 캘린더에 표시돼요."_s);
            mine->setValue(birthday ? birthday->label() : u"입력하기"_s, birthday ? kValueLook : kMissingLook);
        });
}

ScreenAction NotificationSettingsBody::editMyBirthday()
{
    // Without an account service there is nothing to save to, so the picker is not even opened.
    if (!m_container.read(authServiceProvider))
        co_return;
    // Copied before the wait, as the watcher may replace m_profile while the picker is open.
    const std::optional<Birthday> current = m_profile ? m_profile->birthday : std::nullopt;
    QCoro::Task<std::optional<BirthdayPick>> picking = showBirthdayPicker(this, current);
    const std::optional<BirthdayPick> pick = co_await std::move(picking);
    // No pick means the picker was left without an answer, and the birthday stays as it was.
    if (!pick)
        co_return;
    try {
        QCoro::Task<> saving = saveMyBirthday(m_container, pick->birthday);
        co_await std::move(saving);
    } catch (const std::exception &failure) {
        // Told in the page's own words whatever went wrong, the account's own failures included.
        qWarning("velto: the birthday could not be saved: %s", failure.what());
        MessageBar *bar = MessageBar::of(this);
        // Clears a message still showing, so that this one does not come after it.
        bar->hideCurrent();
        bar->show(u"생일을 저장하지 못했어요"_s);
    }
}

} // namespace velto
