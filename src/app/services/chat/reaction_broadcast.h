#pragma once

#include <QObject>
#include <QString>

namespace velto {

// Where the chat service tells its reaction streams that the user reacted in a room, so that
// they read again at once. One per signed-in user; nothing is replayed to a late listener.
class ReactionBroadcast : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void announce(const QString &conversationId) { Q_EMIT reacted(conversationId); }

Q_SIGNALS:
    void reacted(const QString &conversationId);
};

} // namespace velto
