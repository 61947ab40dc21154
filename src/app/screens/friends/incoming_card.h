#pragma once

#include "models/friend.h"

#include "widgets/panel.h"
#include <QDateTime>

namespace velto {

class StadiumButton;

// A friend request the user received: who asked, their code and how long ago, "거절" and "수락".
class IncomingCard : public Panel
{
    Q_OBJECT

public:
    IncomingCard(const Friendship &relation, const QDateTime &now, QWidget *parent = nullptr);

    void setBusy(bool busy);

Q_SIGNALS:
    void answered(bool accept);

private:
    StadiumButton *m_reject;
    StadiumButton *m_accept;
};

} // namespace velto
