#pragma once

#include "widgets/desktop/pressable.h"

namespace velto {

class FriendAvatar;
class GroupAvatar;
class TextView;
struct RoomHeaderSpec;

// The pressable title of a room: its avatar, its name and, for a group, how many are in it.
class RoomTitle : public Pressable
{
    Q_OBJECT

public:
    explicit RoomTitle(bool isGroup, QWidget *parent = nullptr);

    void setSpec(const RoomHeaderSpec &spec);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FriendAvatar *m_avatar = nullptr;
    GroupAvatar *m_group = nullptr;
    TextView *m_name;
    TextView *m_count;
};

} // namespace velto
