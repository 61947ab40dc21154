/*
 * Shows a group room's members with actions to invite, rename and leave, and tells the caller
 * whether the user left. showGroupInfoSheet builds the view and shares one GroupLeave slot with
 * it; the member provider feeds showMembers, whose stored copy invite() reads later. Each action
 * asks the user first, then checks chatServiceProvider, then starts its write. Leaving differs
 * from the other two: it runs in a task launched on its own, and the slot must be filled before
 * that task starts, so that the opener can still await the outcome after the sheet was dismissed.
 */
#include "group_info_sheet.h"

#include "base/task_launcher.h"
#include "group_pick_sheet.h"
#include "models/friend.h"
#include "models/message_text.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/room_providers.h"
#include "providers/chat/room_writes.h"
#include "rename_dialog.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/divider_line.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/feedback/reporting_failure.h"
#include "widgets/frame/state_scope.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/rows/action_row.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 20;
constexpr double kHeightShare = 0.8;
constexpr double kAvatar = 40;

constexpr TextLook kTitleLook{&AppTextTheme::titleLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kCountLook{&AppTextTheme::bodyMedium, &VeltoColors::inkMuted};
constexpr TextLook kNameLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};

// What a member's row shows.
struct MemberInputs {
    // Not shown as text: it names the row and picks the avatar's colour.
    QString userId;
    QString nickname;
    bool isMe = false;

    // Covers each value memberRow reads, so equal inputs build the same row. Anything new the row
    // shows has to become a field here, or the comparison would miss its changes.
    friend bool operator==(const MemberInputs &, const MemberInputs &) = default;
};

[[nodiscard]] QWidget *memberRow(const MemberInputs &member)
{
    auto *row = new QWidget;
    row->setObjectName(u"group-member-"_s + member.userId);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 6, 0, 6);
    line->setSpacing(14);
    line->addWidget(new FriendAvatar(member.nickname, friendColorFor(member.userId), kAvatar));
    auto *name = new TextView(member.isMe ? member.nickname + u" (나)"_s : member.nickname, kNameLook);
    name->setElided(true);
    line->addWidget(name, 1);
    return row;
}

// Leaves the room, then tells `outcome` whether the user left: to the end, whatever becomes of the
// sheet that asked.
[[nodiscard]] QCoro::Task<> leaveRoom(state::Container &container, QString conversationId,
                                      QPointer<MessageBar> messages, SharedResult<bool> outcome)
{
    bool left = false;
    try {
        // Held in a named task, so the awaited expression has no temporaries of its own; see the
        // note on GCC 12 in showGroupInfoSheet. `messages` is a QPointer and turns null if the bar
        // is destroyed while the task runs.
        QCoro::Task<bool> leaving =
            reportingFailure(leaveGroupRoom(container, std::move(conversationId)), messages, FailureShown::behind);
        left = co_await std::move(leaving);
    } catch (...) {
        // Not told here: the opener waiting on the outcome meets the failure instead.
        outcome.fail(std::current_exception());
        // Rethrown so that the task fails too; resolve() below is skipped, and the outcome is
        // settled once, by fail().
        throw;
    }
    outcome.resolve(left);
}

} // namespace

GroupInfoView::GroupInfoView(state::Container &container, GroupInfoSheet sheet, GroupLeave leaving,
                             RouteResult<bool> result, QWidget *parent)
    : QWidget(parent), m_container(container), m_sheet(std::move(sheet)), m_leave(std::move(leaving)),
      m_result(std::move(result)), m_count(new TextView({}, kCountLook)), m_rows(new KeyedList),
      m_invite(new ActionRow(Icon::personAdd, u"친구 초대"_s, &AppColorScheme::onSurface))
{
    setObjectName(u"group-info-sheet"_s);
    auto *title = new TextView(m_sheet.title, kTitleLook);
    title->setObjectName(u"group-info-title"_s);
    title->setMaximumLines(2);
    m_count->setObjectName(u"group-info-count"_s);

    auto *members = new ScrollPane(m_rows, ScrollPane::Height::content);
    members->setObjectName(u"group-members"_s);

    m_invite->setObjectName(u"group-invite"_s);
    connect(m_invite, &QAbstractButton::clicked, this, [this] { invite(); });
    auto *renameRow = new ActionRow(Icon::edit, u"방 이름 바꾸기"_s, &AppColorScheme::onSurface);
    renameRow->setObjectName(u"group-rename"_s);
    connect(renameRow, &QAbstractButton::clicked, this, [this] { rename(); });
    auto *leaveRow = new ActionRow(Icon::logout, u"나가기"_s, &AppColorScheme::error);
    leaveRow->setObjectName(u"group-leave"_s);
    connect(leaveRow, &QAbstractButton::clicked, this, [this] { leave(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kSide, 4, kSide, kSide);
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(4);
    column->addWidget(m_count);
    column->addSpacing(12);
    // The members take what height is left and scroll; the actions stay in reach under them.
    column->addWidget(members, 1);
    column->addSpacing(8);
    column->addWidget(new DividerLine(Qt::Horizontal));
    column->addSpacing(8);
    for (ActionRow *row : {m_invite, renameRow, leaveRow})
        column->addWidget(row);

    container.watcher(this)->watch(
        groupMembersProvider(m_sheet.conversationId),
        [this](const state::AsyncValue<QList<GroupMember>> &list) { showMembers(list.latestOr({})); });
}

// Redraws from the whole list, not from a difference. At 20 members the invite row is disabled and
// says why; at 19 it is enabled without a subtitle, so a member leaving opens it again.
void GroupInfoView::showMembers(const QList<GroupMember> &members)
{
    // invite() reads this copy when tapped, for the ids to exclude and the places left.
    m_members = members;
    m_count->setText(u"%1명 · 최대 %2명"_s.arg(members.size()).arg(roomLimit));
    QList<KeyedItem> rows;
    for (const GroupMember &member : members) {
        const MemberInputs inputs{.userId = member.userId, .nickname = member.nickname, .isMe = member.isMe};
        rows.append(KeyedItem(member.userId, inputs, &memberRow));
    }
    m_rows->setItems(std::move(rows));
    // A list longer than the limit counts as full too, so the invite row is not enabled with a
    // negative number of places left.
    const bool full = members.size() >= roomLimit;
    m_invite->setEnabled(!full);
    m_invite->setSubtitle(full ? std::optional(u"방이 가득 찼어요"_s) : std::nullopt);
}

ScreenAction GroupInfoView::invite()
{
    // The places left bound the pick: with 17 members, maxPick is 20 - 17 = 3. The members are
    // excluded, so the sheet does not offer anyone listed in the room.
    GroupPickSheet pick{
        .title = u"친구 초대"_s, .actionLabel = u"초대"_s, .maxPick = roomLimit - static_cast<int>(m_members.size())};
    for (const GroupMember &member : std::as_const(m_members))
        pick.excluded.insert(member.userId);
    const std::optional<GroupPickResult> picked = co_await showGroupPickSheet(this, std::move(pick));
    if (!picked || picked->friends.isEmpty())
        co_return;
    // Read after the await, since the service may have gone while the sheet was open; then nothing
    // is written and no message is shown.
    if (!m_container.read(chatServiceProvider))
        co_return;
    QStringList ids;
    for (const Friendship &relation : picked->friends)
        ids.append(relation.otherId);
    QCoro::Task<bool> adding = reportingFailure(addGroupRoomMembers(m_container, m_sheet.conversationId, ids),
                                                MessageBar::of(this), FailureShown::behind);
    const bool added = co_await std::move(adding);
    if (!added)
        co_return;
    MessageBar::of(this)->enqueue(u"%1명을 초대했어요"_s.arg(ids.size()));
}

// Two kinds of missing name are kept apart: a dismissed dialog gives none and ends the action,
// while a blank answer goes on and is written as none, which returns the room to its members'
// names.
ScreenAction GroupInfoView::rename()
{
    const std::optional<QString> name = co_await askGroupName(this, m_sheet.storedName.value_or(QString()));
    if (!name)
        co_return;
    if (!m_container.read(chatServiceProvider))
        co_return;
    QCoro::Task<bool> renaming =
        reportingFailure(renameGroupRoom(m_container, m_sheet.conversationId, isBlankText(*name) ? std::nullopt : name),
                         MessageBar::of(this), FailureShown::behind);
    (void)co_await std::move(renaming);
}

ScreenAction GroupInfoView::leave()
{
    Alert<bool> question{.title = u"단체방에서 나갈까요?"_s,
                         .text = u"나가면 이 방의 대화를 더 볼 수 없어요."_s,
                         .answers = {{.label = u"취소"_s, .value = false},
                                     {.label = u"나가기"_s,
                                      .value = true,
                                      .key = u"group-leave-ok"_s,
                                      .ink = ThemeColor(&AppColorScheme::error)}},
                         .key = u"group-leave-dialog"_s};
    const std::optional<bool> sure = co_await showAlertDialog(this, std::move(question));
    // A dialog closed without an answer counts as a no.
    if (!sure.value_or(false))
        co_return;
    if (!m_container.read(chatServiceProvider))
        co_return;
    // The leave goes on when the sheet is dismissed meanwhile; its opener then waits for it.
    const SharedResult<bool> outcome;
    *m_leave = outcome;
    // The outcome has three holders: the slot the opener reads, the task that settles it, and the
    // await below. Filling the slot after the launch would leave a gap in which the opener could
    // miss the leave.
    launchTask(leaveRoom(m_container, m_sheet.conversationId, MessageBar::of(this), outcome));
    // When the leave comes to false the sheet stays open; asking again puts a new outcome in the
    // slot.
    if (co_await outcome)
        m_result.close(true);
}

QCoro::Task<bool> showGroupInfoSheet(const QWidget *context, QString conversationId, std::optional<QString> storedName,
                                     QString title)
{
    state::Container *container = &stateOf(context);
    GroupInfoSheet sheet{
        .conversationId = std::move(conversationId), .title = std::move(title), .storedName = std::move(storedName)};
    // Empty until a leave is confirmed. Shared ownership lets this coroutine read the slot after
    // the view, which holds another copy of the pointer, is gone.
    const GroupLeave leave = std::make_shared<std::optional<SharedResult<bool>>>();
    // Built before the await: GCC 12 destroys temporaries of an awaited expression twice.
    auto build = [container, sheet, leave](RouteResult<bool> result) {
        return new HandleDragSheet(new GroupInfoView(*container, sheet, leave, std::move(result)));
    };
    const std::optional<bool> left = co_await showHandleDragSheet<bool>(context, std::move(build), kHeightShare);
    // Closed with true, the sheet answers at once; dismissed with an empty slot, the answer is
    // false; dismissed with a filled slot, the code goes on to the await. If that leave had
    // already come to false, the await gives false.
    if (left || !*leave)
        co_return left.value_or(false);
    // Dismissed while the user was leaving: what the leave comes to decides.
    const SharedResult<bool> outcome = **leave;
    co_return co_await outcome;
}

} // namespace velto
