#pragma once

#include "screens/chat/bubbles/message_bubble.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace velto {

// One row of the room's list: what it shows.
struct MessageRowSpec {
    BubbleSpec bubble;
    std::optional<QString> dayLabel; // above the first message of a day
    std::optional<QString> sender;   // groups: the sender's name above the first of a run

    friend bool operator==(const MessageRowSpec &, const MessageRowSpec &) = default;
};

// "M월 d일 EEEE" of the day, as the label between days says it.
[[nodiscard]] QString dayLabelText(const QDate &day);

// A message of the room with the day label and the sender's name above it where they belong.
class MessageRow : public QWidget
{
    Q_OBJECT

public:
    MessageRow(const MessageRowSpec &spec, const BubbleActions &actions, const AppTheme &theme,
               const PollBubbleMaker &pollBubble, QWidget *parent = nullptr);
};

} // namespace velto
