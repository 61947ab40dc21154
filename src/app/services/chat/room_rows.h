#pragma once

#include "models/chat_records.h"
#include "models/micro_date_time.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// Reads the rows of one room's messages as they are delivered again and again. A row that comes
// again unchanged keeps the message read from it, so a new message costs one row's reading.
class MessageRowsReader
{
public:
    // One message per id, by creation time and then id. Raises RowFormatError for a row that
    // cannot be read.
    [[nodiscard]] QList<ChatMessage> read(const QList<QJsonObject> &rows);

private:
    // Rows that left the room are not kept.
    void forgetAllBut(const QList<ChatMessage> &messages);

    struct Read {
        QJsonObject row;
        ChatMessage message;
    };

    QHash<QString, Read> m_read; // by message id
    // The last delivery's rows and their messages, place by place: a row delivered again in the
    // same place is mostly the very same row, found without reading its id.
    QList<QJsonObject> m_lastRows;
    QList<ChatMessage> m_lastMessages;
};

// The pinned message of a room's conversations row; none without a row.
[[nodiscard]] std::optional<QString> pinnedMessageIdOf(const QList<QJsonObject> &rows);

// The read time of the user's member row among a room's member rows; none without one.
[[nodiscard]] std::optional<MicroDateTime> readAtOf(const QList<QJsonObject> &rows, const QString &userId);

} // namespace velto
