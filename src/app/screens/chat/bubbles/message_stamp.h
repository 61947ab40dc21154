#pragma once

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <optional>

namespace velto {

// "오전" or "오후", the hour on the 12-hour clock and the minutes: 00:07 is "오전 12:07".
[[nodiscard]] QString stampText(const QTime &time);

// Beside a bubble: for my messages the readers still missing, then the time it was sent, lined
// up towards the bubble.
class MessageStamp : public QWidget
{
    Q_OBJECT

public:
    struct Spec {
        QString messageId;
        QDateTime sentAt; // local time
        bool mine = false;
        int unread = 0;
        QColor countColor;
        std::optional<QColor> timeColor; // the theme's muted ink when none
    };

    explicit MessageStamp(const Spec &spec, QWidget *parent = nullptr);
};

} // namespace velto
