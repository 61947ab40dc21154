#pragma once

#include "models/event.h"

#include <QColor>
#include <QDate>
#include <QWidget>

namespace velto {

// One entry of a friend's day, read-only: a card with a stripe in the friend's colour, the time
// line with a "하는 중" badge while the entry runs, and the title and memo. A busy-only entry
// shows "바쁨" and nothing else of itself.
class FriendEventTile : public QWidget
{
    Q_OBJECT

public:
    FriendEventTile(const Event &event, const QDate &shownDay, const QColor &friendColor, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace velto
