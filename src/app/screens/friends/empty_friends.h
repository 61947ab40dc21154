#pragma once

#include "widgets/panel.h"

namespace velto {

// What the list shows without friends: the logo, "아직 친구가 없어요", a line of encouragement and,
// when the user's code is known, "초대 링크 보내기".
class EmptyFriends : public Panel
{
    Q_OBJECT

public:
    explicit EmptyFriends(bool canInvite, QWidget *parent = nullptr);

Q_SIGNALS:
    void inviteRequested();
};

} // namespace velto
