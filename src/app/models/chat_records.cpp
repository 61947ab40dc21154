/*
 * Works out from a listed room whether it is a group, who is in it and which line to show under
 * its name.
 */
#include "chat_records.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

bool Conversation::isGroup() const
{
    // Without member ids the room lists only the other user, which never makes two.
    return kind == ConversationKind::group || (memberIds && memberIds->size() >= 2);
}

QStringList Conversation::memberIdsOrOther() const
{
    return memberIds.value_or(QStringList{otherId});
}

QString Conversation::previewText(const std::optional<QString> &senderName) const
{
    // The order matters: a deleted message is reported as deleted before its kind is looked at, so
    // a deleted photo does not read as a sent one.
    if (!lastAt)
        return u"대화를 시작해 보세요"_s;
    if (lastDeleted)
        return u"삭제된 메시지"_s;
    if (lastKind == MessageKind::eventCard)
        return u"일정 카드를 보냈어요"_s;
    if (lastKind == MessageKind::plan)
        return u"약속을 제안했어요"_s;
    if (lastKind == MessageKind::poll)
        return u"투표를 올렸어요"_s;
    if (lastKind == MessageKind::image)
        return u"사진을 보냈어요"_s;
    if (isGroup() && senderName && !senderName->isEmpty())
        return *senderName + u": "_s + lastBody;
    return lastBody;
}

} // namespace velto
