/*
 * Turns failed server requests into exceptions with a message for the user. A procedure call is
 * started, its reply dropped, and its failure worded from the caller's table.
 */
#include "request_guard.h"

#include "data/backend/supabase_client.h"
#include "data/sync_failure.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] SyncException refusal(const QString &serverMessage, std::span<const RefusalWording> wordings)
{
    // The first match wins and case counts, so a more specific substring must stand before a
    // general one.
    for (const RefusalWording &wording : wordings) {
        if (serverMessage.contains(wording.substring, Qt::CaseSensitive))
            return SyncException(wording.message.toString());
    }
    // Without a match the server's own message is shown in the brackets.
    return SyncException(u"처리하지 못했어요 (%1)"_s.arg(serverMessage));
}

// Drops only the value; an exception from the call still passes through the await.
[[nodiscard]] QCoro::Task<> ignoringReply(QCoro::Task<QJsonValue> reply)
{
    (void)co_await std::move(reply);
}

} // namespace

SyncException requestFailure(const std::exception_ptr &failure, std::span<const RefusalWording> wordings)
{
    return syncFailure(failure, backend::BackendApi::rest,
                       [wordings](const QString &serverMessage) { return refusal(serverMessage, wordings); });
}

// The span does not own the wordings, so the table behind it must outlive the returned task.
QCoro::Task<> guardedCall(backend::SupabaseClient &client, const QString &procedure, const QJsonObject &params,
                          std::span<const RefusalWording> wordings)
{
    return guardRequest(ignoringReply(client.rpc(procedure, params)), wordings);
}

} // namespace velto
