#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace velto {

class FriendAvatar;
class GroupAvatar;
class IconButton;
class RoomTitle;
class TextView;

// What the header of a room shows.
struct RoomHeaderSpec {
    QString title;
    bool isGroup = false;
    QColor otherColor;       // 1:1: the other's colour
    QStringList memberNames; // groups: the others' nicknames
    QList<QColor> memberColors;
    std::optional<int> memberCount; // groups with a known member list, me included
    std::optional<QColor> fill;     // the theme's bar colours when none
    std::optional<QColor> ink;

    friend bool operator==(const RoomHeaderSpec &, const RoomHeaderSpec &) = default;
};

// The room's bar: back, the avatar and the title (with the member count of a group), and for a
// 1:1 room "더보기" with reporting and blocking.
class RoomHeader : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 56;

    struct Actions {
        std::function<void()> back;
        std::function<void()> openTitle;
        std::function<void()> report;
        std::function<void()> block;
    };

    RoomHeader(bool isGroup, Actions actions, QWidget *parent = nullptr);

    void setSpec(const RoomHeaderSpec &spec);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMore();

    Actions m_actions;
    RoomHeaderSpec m_spec;
    IconButton *m_back;
    RoomTitle *m_title;
    IconButton *m_more = nullptr;
};

} // namespace velto
