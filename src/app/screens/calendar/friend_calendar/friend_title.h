#pragma once

#include "models/friend.h"

#include <QColor>
#include <QWidget>

namespace velto {

// The friend's 12-px dot, with room after it up to the 10 px the title keeps from it.
class FriendTitleDot : public QWidget
{
    Q_OBJECT

public:
    // `spacing`: what the layout already puts after it.
    FriendTitleDot(const QColor &color, int spacing, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// "<nickname> 님의 달력", cut with an ellipsis where the space ends.
[[nodiscard]] QString friendCalendarTitle(const Friendship &friendship);

} // namespace velto
