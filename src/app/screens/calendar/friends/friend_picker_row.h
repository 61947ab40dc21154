#pragma once

#include "base/ordered_map.h"
#include "models/friend.h"
#include "widgets/scroll/sideways_strip.h"

#include <QList>

#include <optional>

namespace velto {

class KeyedList;
struct PickerPersonLook;

// Everything the calendar shows in the row; the row keeps no state of its own.
struct FriendPickerSpec {
    QList<Friendship> friends; // accepted friends with the user's colours
    OrderedSet<QString> visibleIds;
    std::optional<QString> viewedId; // none while the user's own calendar is shown
    bool overlayOn = false;
    bool menuEnabled = false; // the friend menu of the overlay
    bool pickMode = false;
    OrderedSet<QString> pickedIds;
    bool loading = false;
};

// The flags of a friend's avatar in each mode of the row.
struct PickerFlags {
    bool on = false;
    bool viewing = false;
    bool plain = false;
    bool checked = false;

    friend bool operator==(const PickerFlags &, const PickerFlags &) = default;
};
[[nodiscard]] PickerFlags pickerFlagsOf(const FriendPickerSpec &spec, const QString &friendId);

// The calendar's row of people under its bar: "나", a line, every friend, the add button and,
// without friends, a hint. Each gesture is reported; the calendar decides what it does.
class FriendPickerRow : public SidewaysStrip
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 76;

    explicit FriendPickerRow(const FriendPickerSpec &spec, QWidget *parent = nullptr);

    void setSpec(const FriendPickerSpec &spec);

Q_SIGNALS:
    void viewMeRequested();
    void viewFriendRequested(const velto::Friendship &relation);
    void pickRequested(const velto::Friendship &relation);
    void menuRequested(const velto::Friendship &relation);
    void addRequested();

private:
    // Lists the people of the spec: a person who looks and acts as before keeps their place, so the
    // row stays where it was turned to.
    void showSpec();
    [[nodiscard]] QWidget *makeFriend(const QString &id, const PickerPersonLook &look, bool menu);

    FriendPickerSpec m_spec;
    KeyedList *m_people;
};

} // namespace velto
