/*
 * Lists the blocked users and lets each block be lifted. One watch over the service and the list
 * chooses between the login hint and the list, and fills m_list with a spinner, an empty box or
 * one row per user. A row's button starts unblock, which asks, calls the service and then
 * refreshAfterBlockChange. unblock does not touch m_list itself: rows come and go through the
 * watch alone.
 */
#include "blocked_settings_body.h"

#include "models/korean_format.h"
#include "providers/chat/safety_providers.h"
#include "providers/chat/safety_writes.h"
#include "state/state.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kNoteLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::Bold};
constexpr TextLook kDateLook{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
constexpr TextLook kEmptyLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

// What a row shows of a blocked user.
struct RowSpec {
    QString userId;
    QString nickname;
    // A day without a time, since the row shows no more than that: two times on the same local day
    // make equal specs.
    QDate day;

    // Compares all three fields, so a new nickname gives a different spec while the item's key,
    // the user's id, stays the same.
    friend bool operator==(const RowSpec &, const RowSpec &) = default;
};

[[nodiscard]] QWidget *emptyBox()
{
    auto *box = new Panel({.fill = &AppColorScheme::surface, .radius = 16});
    box->setObjectName(u"blocked-empty"_s);
    auto *text = new TextView(u"차단한 사람이 없어요"_s, kEmptyLook);
    text->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 24, 16, 24);
    column->addWidget(text);
    return box;
}

[[nodiscard]] QWidget *loadingBox()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 24, 0, 24);
    column->addWidget(new ProgressCircle(28, 2.4, &VeltoColors::accent), 0, Qt::AlignCenter);
    return box;
}

// The fallback comes from the caller because a row and a question need different words for someone
// without a nickname.
[[nodiscard]] QString shownName(const QString &nickname, const QString &fallback)
{
    return nickname.isEmpty() ? fallback : nickname;
}

} // namespace

// The hint and the list are both built up front and swapped by visibility, so signing in or out
// while the page is open needs no rebuilding.
BlockedSettingsBody::BlockedSettingsBody(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_list(new KeyedList)
{
    setObjectName(u"blocked-settings"_s);
    auto *hint = new TextView(u"로그인하면 차단한 사람을 여기서 볼 수 있어요."_s, kEmptyLook);
    hint->setObjectName(u"blocked-login-hint"_s);
    hint->setWrapped(true);

    auto *listed = new QWidget;
    listed->setObjectName(u"blocked-list"_s);
    auto *note = new TextView(
        u"차단한 사람은 나에게 메시지를 보내거나 친구 신청을 할 수 없고, 이 사람의 메시지는 내게 보이지 않아요."_s,
        kNoteLook);
    note->setWrapped(true);
    m_list->setSpacing(8);
    auto *listColumn = new QVBoxLayout(listed);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(12);
    listColumn->addWidget(note);
    listColumn->addWidget(m_list);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(hint);
    column->addWidget(listed);

    // Runs the whole choice again for each change of the service or the list. The two captured
    // widgets are children of this page and live as long as it does.
    container.watcher(this)->watchAll(
        safetyServiceProvider, blockedUsersProvider,
        [this, hint, listed](const std::shared_ptr<SafetyService> &service,
                             const state::AsyncValue<QList<BlockedUser>> &blocked) {
            hint->setVisible(!service);
            listed->setVisible(service != nullptr);
            // A list fetched earlier is still used during a new fetch, so the rows do not give way
            // to the spinner. With no value yet the list counts as empty.
            const QList<BlockedUser> users = blocked.latestOr({});
            if (users.isEmpty()) {
                // An empty list while loading is not an answer yet, so the spinner shows in place
                // of the empty box. The two have different keys and so count as different items.
                m_list->setItems({blocked.isLoading() ? KeyedItem(u"loading"_s, [] { return loadingBox(); })
                                                      : KeyedItem(u"empty"_s, [] { return emptyBox(); })});
                return;
            }
            QList<KeyedItem> rows;
            for (const BlockedUser &user : users) {
                // The date is taken after the change to local time, as the two can differ: 20:00
                // UTC on 1 May is already 2 May at UTC+9.
                const RowSpec spec{user.userId, user.nickname, user.blockedAt.toLocalTime().date()};
                // `user` is captured by value. The loop's reference points into the local list
                // `users`, which is gone once this callback returns, while the builder and its
                // button live on.
                rows.append(KeyedItem(user.userId, spec, [this, user](const RowSpec &shown) {
                    auto *row = new Panel({.fill = &AppColorScheme::surface, .radius = 16});
                    row->setObjectName(u"blocked-"_s + shown.userId);
                    auto *name = new TextView(shownName(shown.nickname, u"알 수 없는 사람"_s), kNameLook);
                    name->setElided(true);
                    auto *day = new TextView(koreanDate(shown.day, u"yyyy.M.d") + u" 차단"_s, kDateLook);
                    auto *texts = new QVBoxLayout;
                    texts->setSpacing(2);
                    texts->addWidget(name);
                    texts->addWidget(day);
                    auto *lift = new TextButton(u"차단 풀기"_s, &VeltoColors::accent);
                    lift->setObjectName(u"unblock-"_s + shown.userId);
                    // Copies the user once more, so the button does not depend on the builder that
                    // made it.
                    connect(lift, &QAbstractButton::clicked, this, [this, user] { unblock(user); });
                    auto *line = new QHBoxLayout(row);
                    line->setContentsMargins(16, 10, 8, 10);
                    line->addLayout(texts, 1);
                    line->addWidget(lift);
                    // The cast gives the lambda the return type QWidget *; without it the type
                    // would be deduced as Panel *.
                    return static_cast<QWidget *>(row);
                }));
            }
            m_list->setItems(rows);
        });
}

// Takes the user by value, so the coroutine's frame holds its own copy. The action outlasts the
// click, and a reference could point into a row that has been removed while the question was open.
ScreenAction BlockedSettingsBody::unblock(BlockedUser user)
{
    // Read before the question, so nobody is asked without a service to carry out the answer. The
    // shared pointer keeps it alive until the action ends.
    const std::shared_ptr<SafetyService> service = m_container.read(safetyServiceProvider);
    if (!service)
        co_return;
    Alert<bool> question{
        .title = shownName(user.nickname, u"이 사람"_s) + u" 님의 차단을 풀까요?"_s,
        .text = u"차단을 풀어도 친구 관계는 돌아오지 않아요.\n다시 친구 신청을 해야 해요."_s,
        .answers = {{.label = u"취소"_s, .value = false, .key = u"unblock-cancel"_s},
                    {.label = u"차단 풀기"_s, .value = true, .key = u"unblock-confirm"_s}},
        .key = u"unblock-dialog"_s,
    };
    QCoro::Task<std::optional<bool>> asking = showAlertDialog<bool>(this, std::move(question));
    // A dialog closed without an answer gives an empty optional, which counts as a no.
    if (!(co_await std::move(asking)).value_or(false))
        co_return;
    // A failure's message replaces the one showing, as the screen's action shows it.
    QCoro::Task<> lifting = service->unblock(user.userId);
    // If the call throws, nothing below runs: the list is not refreshed and no success is
    // announced.
    co_await std::move(lifting);
    refreshAfterBlockChange(m_container);
    MessageBar *bar = MessageBar::of(this);
    // Takes away a message still showing, perhaps from an earlier attempt, before the confirmation
    // comes up.
    bar->hideCurrent();
    bar->show(u"차단을 풀었어요"_s);
}

} // namespace velto
