#pragma once

#include "models/chat_records.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class PressableArea;
class RoomTag;
class RunningDot;

// What one room of the list shows.
struct ConversationRowSpec {
    Conversation room;
    QColor color;               // the other user's, for a one-to-one room
    QList<QColor> memberColors; // in member order, for a group room
    std::optional<QString> lastSenderName;
    bool muted = false;
    std::optional<int> planWaiting;
    QString timeLabel; // "" before the first message
    bool dividerAbove = false;

    friend bool operator==(const ConversationRowSpec &, const ConversationRowSpec &) = default;
};

// One room of the social tab: the avatar, the name with the head count and a muted mark, the
// preview, a plan or running tag, the time and the unread count. A one-to-one room follows the
// friend's day by itself: while the friend is running an entry, a dot on the avatar and the
// entry's text as the tag (unless a plan waits for answers).
class ConversationRow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumRowHeight = 72;

    ConversationRow(state::Container &container, const ConversationRowSpec &spec, QWidget *parent = nullptr);

    [[nodiscard]] PressableArea *area() const { return m_area; }

Q_SIGNALS:
    void openRequested();
    void menuRequested();

private:
    void showRunning(const std::optional<QString> &running);
    void showTag(RoomTag *tag, const QString &keyStart);

    ConversationRowSpec m_spec;
    PressableArea *m_area;
    RunningDot *m_dot;
    QWidget *m_tagBox;
    RoomTag *m_tag = nullptr;
};

} // namespace velto
