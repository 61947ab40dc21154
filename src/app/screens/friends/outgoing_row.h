#pragma once

#include "models/friend.h"

#include <QWidget>

namespace velto {

class TextButton;

// A request the user sent: the name (or the code) waiting for an answer, and "취소".
class OutgoingRow : public QWidget
{
    Q_OBJECT

public:
    explicit OutgoingRow(const Friendship &relation, QWidget *parent = nullptr);

    void setBusy(bool busy);

Q_SIGNALS:
    void cancelled();

private:
    TextButton *m_cancel;
};

} // namespace velto
