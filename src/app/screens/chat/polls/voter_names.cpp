#include "voter_names.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString voterName(const QString &userId, const std::optional<QString> &myId, const QList<GroupMember> &members)
{
    if (myId == userId)
        return u"나"_s;
    const auto member = std::ranges::find(members, userId, &GroupMember::userId);
    if (member != members.end() && !member->nickname.trimmed().isEmpty())
        return member->nickname;
    return userId;
}

} // namespace velto
