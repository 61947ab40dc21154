#pragma once

#include "base/shared_result.h"
#include "models/chat_records.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class ActionRow;
class KeyedList;
class TextView;

// What the group info sheet is opened on.
struct GroupInfoSheet {
    QString conversationId;
    // As the room shows it; the sheet keeps it whatever the room is renamed to.
    QString title;
    // The room's own name, none while it goes by its members' names.
    std::optional<QString> storedName;
};

// Whether the user left the room, once a leave was asked for on the sheet: its opener waits for it
// when the sheet went before the leave ended.
using GroupLeave = std::shared_ptr<std::optional<SharedResult<bool>>>;

// A group room's members and what a member can do to the room: invite friends, rename it, leave
// it. The members follow the room's member list while the sheet is open. It closes with true once
// the user has left.
class GroupInfoView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int roomLimit = 20;

    GroupInfoView(state::Container &container, GroupInfoSheet sheet, GroupLeave leaving, RouteResult<bool> result,
                  QWidget *parent = nullptr);

private:
    void showMembers(const QList<GroupMember> &members);
    ScreenAction invite();
    ScreenAction rename();
    ScreenAction leave();

    state::Container &m_container;
    GroupInfoSheet m_sheet;
    GroupLeave m_leave;
    RouteResult<bool> m_result;
    QList<GroupMember> m_members;

    TextView *m_count;
    KeyedList *m_rows;
    ActionRow *m_invite;
};

// Opens the info sheet of a group room; true when the user left the room there, also when the
// sheet was dismissed while the leave was on its way.
[[nodiscard]] QCoro::Task<bool> showGroupInfoSheet(const QWidget *context, QString conversationId,
                                                   std::optional<QString> storedName, QString title);

} // namespace velto
