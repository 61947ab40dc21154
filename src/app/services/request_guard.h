#pragma once

#include "data/sync_exception.h"

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <QCoro/QCoroTask>

#include <exception>
#include <span>
#include <utility>

namespace velto {

namespace backend {
class SupabaseClient;
} // namespace backend

// What the user is told when the server's refusal holds `substring` (matched case-sensitively).
struct RefusalWording {
    QLatin1StringView substring;
    QStringView message;
};

// The SyncException of a failed friend, chat or safety request (see syncFailure). A refusal of
// the table and procedure interface gets the message of the first wording whose substring its
// text holds, or "처리하지 못했어요 (<its text>)"; a server error, a gateway's answer, a lost
// connection, a time-out, a reply of the wrong shape and anything else get the network message.
[[nodiscard]] SyncException requestFailure(const std::exception_ptr &failure, std::span<const RefusalWording> wordings);

// Runs the request; whatever it raises comes out as requestFailure. The wordings are a table
// that outlives the request.
template <typename T>
[[nodiscard]] QCoro::Task<T> guardRequest(QCoro::Task<T> request, std::span<const RefusalWording> wordings)
{
    std::exception_ptr failure;
    try {
        co_return co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    throw requestFailure(failure, wordings);
}

// Calls a procedure whose answer is not read, with the failures guarded as above.
[[nodiscard]] QCoro::Task<> guardedCall(backend::SupabaseClient &client, const QString &procedure,
                                        const QJsonObject &params, std::span<const RefusalWording> wordings);

} // namespace velto
