/*
 * Builds the failures shown to the user, each with its finished Korean text. Refusals put the
 * server's words into the text, while network trouble and photo limits have fixed wording. A photo
 * limit is also a SyncException, so a handler for the base type catches it too.
 */
#include "sync_exception.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

SyncException::SyncException(QString message) : UserFacingError(std::move(message)) {}

SyncException SyncException::networkFailure()
{
    return SyncException(u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
}

SyncException SyncException::saveRefused(const QString &serverMessage)
{
    return SyncException(u"저장하지 못했어요 (%1)"_s.arg(serverMessage));
}

SyncException SyncException::uploadRefused(const QString &serverMessage)
{
    return SyncException(u"사진을 올리지 못했어요 (%1)"_s.arg(serverMessage));
}

PhotoLimitException::PhotoLimitException(QString message) : SyncException(std::move(message)) {}

PhotoLimitException PhotoLimitException::perEvent()
{
    return PhotoLimitException(u"한 일정에는 사진을 4장까지 담을 수 있어요."_s);
}

PhotoLimitException PhotoLimitException::perAccount()
{
    return PhotoLimitException(u"사진은 내 계정에 최대 1500장까지 담을 수 있어요. 안 쓰는 사진을 지워 주세요."_s);
}

// Compares only the start, case-sensitively, so the server may add details after these words. Any
// other message gives none, and the caller chooses the error.
std::optional<PhotoLimitException> PhotoLimitException::refusedBy(const QString &serverMessage)
{
    if (serverMessage.startsWith(u"photo limit per event"))
        return perEvent();
    if (serverMessage.startsWith(u"photo limit per account"))
        return perAccount();
    return std::nullopt;
}

} // namespace velto
