/*
 * Turns blocking and reporting into calls of backend procedures, with what goes wrong mapped
 * through one table of Korean messages. The actions whose answer is not read go through call, and
 * both kinds of report first meet in report, which builds their common parameters. The block list
 * takes another path: its rows are converted inside a coroutine that is itself guarded, so a
 * failure during the conversion is mapped just like a failed request.
 */
#include "supabase_safety_service.h"

#include "data/backend/supabase_client.h"
#include "data/remote/row_fields.h"
#include "data/remote/wire_time.h"
#include "models/time_range.h"
#include "services/request_guard.h"

#include <QVariant>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The first entry found in the refusal wins and case counts, so each substring must stay spelled
// as the server sends it. Static storage keeps the table valid for tasks that hold only a span of
// it.
constexpr RefusalWording kSafetyWordings[] = {
    {"too many reports"_L1, u"오늘은 더 이상 신고할 수 없어요. 내일 다시 해 주세요"},
    {"message not found"_L1, u"이 메시지를 찾을 수 없어요"},
    {"invalid user"_L1, u"나 자신은 차단·신고할 수 없어요"},
};

template <typename T>
[[nodiscard]] QCoro::Task<T> guarded(QCoro::Task<T> request)
{
    return guardRequest(std::move(request), kSafetyWordings);
}

// Any value's text read as a moment, a zone-less one as local time; now when unreadable.
QDateTime blockedAtOf(const QJsonValue &value)
{
    // A missing field reads as empty text and a number as its digits. Only std::invalid_argument
    // is caught here; other exceptions reach the guard.
    try {
        return parseMoment(value.isString() ? value.toString() : value.toVariant().toString()).dateTime();
    } catch (const std::invalid_argument &) {
        // An unreadable time costs only the date: the user still appears in the list and can be
        // unblocked.
        return veltoNow();
    }
}

// An exception on one row ends the whole list, with no partial result.
[[nodiscard]] QCoro::Task<QList<BlockedUser>> blockedUsersFrom(QCoro::Task<QJsonArray> rows)
{
    QList<BlockedUser> users;
    for (const QJsonObject &row : row_fields::rowsOf(co_await std::move(rows))) {
        users.append(BlockedUser{.userId = row_fields::requiredText(row, u"user_id"_s),
                                 .nickname = row_fields::textOr(row, u"nickname"_s, QString()),
                                 .blockedAt = blockedAtOf(row.value("blocked_at"_L1))});
    }
    co_return users;
}

} // namespace

QCoro::Task<> SupabaseSafetyService::call(const QString &procedure, const QJsonObject &params)
{
    return guardedCall(m_client, procedure, params, kSafetyWordings);
}

QCoro::Task<QList<BlockedUser>> SupabaseSafetyService::blocks()
{
    return guarded(blockedUsersFrom(m_client.rpcRows(u"my_blocks"_s, {}, {u"user_id"_s})));
}

QCoro::Task<> SupabaseSafetyService::block(QString userId)
{
    return call(u"block_user"_s, {{u"p_user"_s, userId}});
}

QCoro::Task<> SupabaseSafetyService::unblock(QString userId)
{
    return call(u"unblock_user"_s, {{u"p_user"_s, userId}});
}

QCoro::Task<> SupabaseSafetyService::reportUser(QString userId, ReportReason reason, bool alsoBlock, QString detail)
{
    return report(u"report_user"_s, u"p_user"_s, userId, reason, alsoBlock, detail);
}

QCoro::Task<> SupabaseSafetyService::reportMessage(QString messageId, ReportReason reason, bool alsoBlock,
                                                   QString detail)
{
    return report(u"report_message"_s, u"p_message"_s, messageId, reason, alsoBlock, detail);
}

QCoro::Task<> SupabaseSafetyService::report(const QString &procedure, const QString &subjectKey, const QString &subject,
                                            ReportReason reason, bool alsoBlock, const QString &detail)
{
    // The detail key is sent even when the text is empty; "  spam " goes out as "spam".
    return call(procedure, {{subjectKey, subject},
                            {u"p_reason"_s, reason.code()},
                            {u"p_detail"_s, detail.trimmed()},
                            {u"p_block"_s, alsoBlock}});
}

} // namespace velto
