#pragma once

#include "models/friend.h"

#include <QWidget>

namespace velto {

namespace state {
class Container;
} // namespace state

class TextButton;
class TextView;

// One friend of the list: the avatar in the friend's colour, the name over today's status (or the
// friend's code while the status is not known), and a chevron that opens the friend, or "끊기"
// while the list is being edited. Each row fetches the friend's day by itself.
class FriendRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumRowHeight = 66;

    struct Options {
        bool dividerAbove = false;
        bool editing = false;

        friend bool operator==(const Options &, const Options &) = default;
    };

    FriendRow(state::Container &container, const Friendship &relation, Options options, QWidget *parent = nullptr);

    // While a friend-service write runs, "끊기" waits.
    void setBusy(bool busy);

Q_SIGNALS:
    void openRequested();
    void removeRequested();

private:
    TextButton *m_remove = nullptr;
};

} // namespace velto
