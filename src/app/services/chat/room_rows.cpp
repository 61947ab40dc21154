/*
 * Turns full lists of table rows into a message list, a pinned message id or a member's read time.
 * MessageRowsReader compares each row with the one at the same place last time, then with the one
 * remembered under its id, and reads it only if both differ.
 */
#include "room_rows.h"

#include "chat_rows.h"
#include "data/remote/row_fields.h"
#include "models/chat_rules.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QList<ChatMessage> MessageRowsReader::read(const QList<QJsonObject> &rows)
{
    QList<ChatMessage> messages;
    messages.reserve(rows.size());
    for (const QJsonObject &row : rows) {
        const qsizetype place = messages.size();
        // Equal rows that share their data compare at once.
        if (place < m_lastRows.size() && m_lastRows.at(place) == row) {
            messages.append(m_lastMessages.at(place));
            continue;
        }
        auto known = m_read.find(row.value("id"_L1).toString());
        if (known == m_read.end() || known->row != row) {
            ChatMessage message = chat_rows::messageOf(row);
            // Copied first, because the message is moved into the map on the next line.
            const QString id = message.id;
            known = m_read.insert(id, Read{row, std::move(message)});
        }
        messages.append(known->message);
    }
    // With one row per id, equal sizes mean nothing is left over; three remembered against two
    // rows means one must go.
    if (m_read.size() != rows.size())
        forgetAllBut(messages);
    // Set together once every row has been read, and left in row order, so that a place in one
    // list still matches the other.
    m_lastRows = rows;
    m_lastMessages = messages;
    return sortedMessages(messages);
}

void MessageRowsReader::forgetAllBut(const QList<ChatMessage> &messages)
{
    QSet<QString> ids;
    for (const ChatMessage &message : messages)
        ids.insert(message.id);
    m_read.removeIf([&ids](const QHash<QString, Read>::iterator &entry) { return !ids.contains(entry.key()); });
}

std::optional<QString> pinnedMessageIdOf(const QList<QJsonObject> &rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    return row_fields::optionalText(rows.first(), u"pinned_message_id"_s);
}

std::optional<MicroDateTime> readAtOf(const QList<QJsonObject> &rows, const QString &userId)
{
    const auto member = std::find_if(rows.cbegin(), rows.cend(), [&userId](const QJsonObject &row) {
        return row.value("user_id"_L1) == QJsonValue(userId);
    });
    // A user without a member row gives none, the same answer as an unreadable read time.
    if (member == rows.cend())
        return std::nullopt;
    return chat_rows::chatTime(member->value("last_read_at"_L1));
}

} // namespace velto
