#pragma once

#include "models/friend.h"

#include <QWidget>

namespace velto {

namespace state {
class Container;
} // namespace state

class KeyedList;

// What the social tab shows without a room: the logo, an invitation to start, the two ways to
// start, and the friends to talk to (or the way to the friends tab when there are none). It follows
// the friend list by itself.
class SocialEmptyState : public QWidget
{
    Q_OBJECT

public:
    explicit SocialEmptyState(state::Container &container, QWidget *parent = nullptr);

Q_SIGNALS:
    void newGroupRequested();
    void newChatRequested();
    void talkRequested(const velto::Friendship &relation);

private:
    void showFriends(const QList<Friendship> &friends);

    state::Container &m_container;
    KeyedList *m_friends;
};

} // namespace velto
