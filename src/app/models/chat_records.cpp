#include "chat_records.h"

namespace velto {

bool Conversation::isGroup() const
{
    // Without member ids the room lists only the other user, which never makes two.
    return kind == ConversationKind::group || (memberIds && memberIds->size() >= 2);
}

QString Conversation::previewText(const std::optional<QString> &senderName) const
{
    if (!lastAt)
        return QStringLiteral("대화를 시작해 보세요");
    if (lastDeleted)
        return QStringLiteral("삭제된 메시지");
    if (lastKind == MessageKind::eventCard)
        return QStringLiteral("일정 카드를 보냈어요");
    if (lastKind == MessageKind::plan)
        return QStringLiteral("약속을 제안했어요");
    if (lastKind == MessageKind::poll)
        return QStringLiteral("투표를 올렸어요");
    if (lastKind == MessageKind::image)
        return QStringLiteral("사진을 보냈어요");
    if (isGroup() && senderName && !senderName->isEmpty())
        return *senderName + QStringLiteral(": ") + lastBody;
    return lastBody;
}

} // namespace velto
