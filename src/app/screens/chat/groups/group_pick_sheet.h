#pragma once

#include "base/ordered_map.h"
#include "group_picks.h"
#include "models/friend.h"
#include "widgets/frame/route_result.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class GroupNameBox;
class KeyedList;
class PickedChips;
class PillSheetHeader;
class SearchField;
class TextButton;
class TextView;

// What the group pick sheet answers: the picked friends in the order they were picked, and the
// room's name, trimmed, none when it shows nothing (isBlankText) or was not asked for.
struct GroupPickResult {
    QList<Friendship> friends;
    std::optional<QString> name;
};

// What the group pick sheet asks for.
struct GroupPickSheet {
    QString title;
    QString actionLabel;
    // User ids that cannot be picked: the members of the room invited into.
    OrderedSet<QString> excluded;
    bool askName = false;
    int minPick = 1;
    int maxPick = 19;
};

// Picks several friends at once, for a new group room or for an invitation into one: the picks as
// chips in pick order, the room's name when asked, and the friends to pick from, searchable once
// there are more than 10. The friends follow the friend list while the sheet is open.
class GroupPickView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int searchFrom = 11;

    GroupPickView(state::Container &container, GroupPickSheet sheet, RouteResult<GroupPickResult> result,
                  QWidget *parent = nullptr);

    [[nodiscard]] const GroupPicks &picks() const { return m_picks; }

private:
    void setFriends(const QList<Friendship> &friends);
    void toggle(const QString &userId);
    void toggleAll();
    void act();
    void refresh();
    void showRows();

    GroupPickSheet m_sheet;
    RouteResult<GroupPickResult> m_result;
    GroupPicks m_picks;

    PillSheetHeader *m_header;
    QWidget *m_placeholder;
    PickedChips *m_chips;
    GroupNameBox *m_name = nullptr;
    TextView *m_friendCount;
    TextButton *m_toggleAll;
    SearchField *m_search;
    QWidget *m_card;
    KeyedList *m_rows;
    TextView *m_noCandidates;
    TextView *m_hint;
};

// Opens the group pick sheet; its answer, or none when it was closed without the action.
[[nodiscard]] QCoro::Task<std::optional<GroupPickResult>> showGroupPickSheet(const QWidget *context,
                                                                             GroupPickSheet sheet);

} // namespace velto
