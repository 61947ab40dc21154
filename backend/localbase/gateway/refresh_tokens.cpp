/*
 * Stores, looks up and invalidates refresh tokens, with each statement run in the transaction the
 * caller passes in. A renewal needs take, revoke and issue in one transaction, since the row lock
 * of take ends with it. Revoking keeps the row, so take still reports a used token as revoked;
 * endSessions deletes rows, after which take finds nothing.
 */
#include "refresh_tokens.h"

#include <QRandomGenerator>

namespace velto::gateway::refresh_tokens {

using namespace Qt::Literals::StringLiterals;

QByteArray issue(PgTransaction &transaction, const QString &userId, const QString &sessionId, const QByteArray &parent)
{
    // The 24 bytes are filled as six 32-bit numbers and become 32 base64 characters. Keep the size
    // a multiple of 4, or the last bytes stay uninitialised.
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    const QByteArray token = random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    transaction.exec(R"sql(
insert into auth.refresh_tokens (token, user_id, parent, session_id) values ($1, $2, $3, $4::uuid)
)sql"_ba,
                     {token, userId.toUtf8(), parent.isEmpty() ? PgValue() : PgValue(parent), sessionId.toUtf8()});
    return token;
}

std::optional<RefreshToken> take(PgTransaction &transaction, const QByteArray &token)
{
    const PgResult result = transaction.exec(R"sql(
select user_id, session_id::text, revoked from auth.refresh_tokens where token = $1 for update
)sql"_ba,
                                             {token});
    if (result.rowCount() == 0) {
        return std::nullopt;
    }
    // A revoked token is returned like a valid one, so the caller has to look at the flag.
    return RefreshToken{
        .userId = result.text(0, 0), .sessionId = result.text(0, 1), .revoked = result.value(0, 2) == "t"};
}

void revoke(PgTransaction &transaction, const QByteArray &token)
{
    transaction.exec("update auth.refresh_tokens set revoked = true, updated_at = now() where token = $1"_ba, {token});
}

void revokeSession(PgTransaction &transaction, const QString &sessionId)
{
    // Tokens already revoked are left out, so they keep their earlier updated_at.
    transaction.exec(
        "update auth.refresh_tokens set revoked = true, updated_at = now() where session_id = $1::uuid and not revoked"_ba,
        {sessionId.toUtf8()});
}

void endSessions(PgTransaction &transaction, const QString &userId, const QString &sessionId, SessionScope scope)
{
    const QByteArray byUser = "delete from auth.refresh_tokens where user_id = $1"_ba;
    if (scope == SessionScope::global) {
        transaction.exec(byUser, {userId.toUtf8()});
        return;
    }
    // "is distinct from" also matches rows whose session_id is null, which "<>" would pass over.
    const QByteArray session =
        scope == SessionScope::local ? " and session_id = $2::uuid"_ba : " and session_id is distinct from $2::uuid"_ba;
    transaction.exec(byUser + session, {userId.toUtf8(), sessionId.toUtf8()});
}

} // namespace velto::gateway::refresh_tokens
