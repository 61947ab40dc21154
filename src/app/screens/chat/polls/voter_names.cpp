/*
 * Picks a voter's display name by trying sources in order, passing over names that are blank after
 * trimming.
 */
#include "voter_names.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString voterName(const QString &userId, const QString &kept, const QString &myId,
                  const QList<ChatParticipant> &participants)
{
    // Without the check for empty, an unknown own id would match a voter with an empty id.
    if (!myId.isEmpty() && userId == myId)
        return u"나"_s;
    const auto other = std::ranges::find(participants, userId, &ChatParticipant::userId);
    if (other != participants.end() && !other->nickname.trimmed().isEmpty())
        return other->nickname;
    if (!kept.trimmed().isEmpty())
        return kept;
    return u"알 수 없는 사람"_s;
}

} // namespace velto
