#include "friend_service.h"

namespace velto {

QString inviteMessage(const QString &friendCode)
{
    return QStringLiteral("벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: ") + friendCode;
}

} // namespace velto
