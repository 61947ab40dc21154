/*
 * Builds the invitation text, with the friend code appended unchanged.
 */
#include "friend_service.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QString inviteMessage(const QString &friendCode)
{
    return u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: "_s + friendCode;
}

} // namespace velto
