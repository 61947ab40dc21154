#pragma once

#include "models/event.h"
#include "models/friend.h"

#include <QList>
#include <QWidget>

namespace velto {

class KeyedList;

// One entry of a friend laid over the user's calendar.
struct TogetherItem {
    Friendship relation;
    Event event;

    friend bool operator==(const TogetherItem &, const TogetherItem &) = default;
};

// The items in the card's order: all-day entries first, then by start, across all friends; the
// order among equal ones is the order given.
[[nodiscard]] QList<TogetherItem> sortedTogether(QList<TogetherItem> items);

// "함께 보는 하루" under the day's own entries: one row per entry of the friends on the overlay,
// marked with the friend's colour; busy-only entries as a hatched bar and "바쁨". A long press on
// a row asks for that friend's calendar.
class FriendsTogetherCard : public QWidget
{
    Q_OBJECT

public:
    struct State {
        QList<Friendship> shownFriends;
        QList<TogetherItem> items;
        bool loading = false;
        bool failed = false;
    };

    explicit FriendsTogetherCard(const State &state, QWidget *parent = nullptr);

    void setState(const State &state);

Q_SIGNALS:
    void openFriendRequested(const velto::Friendship &relation);
    void retryRequested();

private:
    class CircleBundle;

    CircleBundle *m_bundle;
    KeyedList *m_rows;
};

} // namespace velto
