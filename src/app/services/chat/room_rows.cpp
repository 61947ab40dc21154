#include "room_rows.h"

#include "chat_rows.h"
#include "data/remote/row_fields.h"
#include "models/chat_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velto {

QList<ChatMessage> MessageRowsReader::read(const QList<QJsonObject> &rows)
{
    QHash<QString, Read> next;
    next.reserve(rows.size());
    QList<ChatMessage> messages;
    messages.reserve(rows.size());
    for (const QJsonObject &row : rows) {
        const auto known = m_read.constFind(row.value("id"_L1).toString());
        ChatMessage message = known != m_read.cend() && known->row == row ? known->message : chat_rows::messageOf(row);
        next.insert(message.id, Read{row, message});
        messages.append(std::move(message));
    }
    m_read = std::move(next);
    return sortedMessages(messages);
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
    if (member == rows.cend())
        return std::nullopt;
    return chat_rows::chatTime(member->value("last_read_at"_L1));
}

} // namespace velto
