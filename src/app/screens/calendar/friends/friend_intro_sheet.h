#pragma once

#include <QWidget>

#include <QCoro/QCoroTask>

namespace velto {

// Once, when the first friend is laid over the calendar: the ring round a date is the user's own
// progress, the dots under it are friends with entries that day, with three example days.
class FriendIntroSheet : public QWidget
{
    Q_OBJECT

public:
    // `close` ends the sheet; its route may refuse.
    explicit FriendIntroSheet(std::function<void()> close, QWidget *parent = nullptr);
};

// Shows the explanation; ends when the sheet is closed, however that happened.
[[nodiscard]] QCoro::Task<> showFriendIntroSheet(const QWidget *context);

} // namespace velto
