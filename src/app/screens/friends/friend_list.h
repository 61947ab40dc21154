#pragma once

#include "models/friend.h"
#include "widgets/panel.h"

#include <QList>

namespace velto {

namespace state {
class Container;
} // namespace state

class KeyedList;

// The user's friends in a rounded card, a `FriendRow` each, a line between two. A new list keeps
// the row of every friend it shows alike, and with the row its hover, its focus and its watch of
// the friend's day.
class FriendList : public Panel
{
    Q_OBJECT

public:
    // What the list shows: the friends in order, and whether they are being edited.
    struct Shown {
        QList<Friendship> friends;
        bool editing = false;

        friend bool operator==(const Shown &, const Shown &) = default;
    };

    explicit FriendList(state::Container &container, QWidget *parent = nullptr);

    void setFriends(const Shown &shown);
    // While a friend-service write runs, the rows' "끊기" waits.
    void setBusy(bool busy);

Q_SIGNALS:
    void openRequested(const velto::Friendship &relation);
    void removeRequested(const velto::Friendship &relation);

private:
    state::Container &m_container;
    KeyedList *m_rows;
    bool m_busy = false;
};

} // namespace velto
