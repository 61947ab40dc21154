#pragma once

#include "models/friend.h"
#include "widgets/desktop/pressable_area.h"

#include <optional>

namespace velto {

// A friend to talk to: the avatar, the nickname in bold and, optionally, a soft pill saying what a
// tap does.
class FriendTalkRow : public PressableArea
{
    Q_OBJECT

public:
    FriendTalkRow(const Friendship &relation, int avatarSize, const std::optional<QString> &pill,
                  QWidget *parent = nullptr);
};

} // namespace velto
