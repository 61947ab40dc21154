#include "supabase_capture_service.h"

#include "capture_failure.h"
#include "data/backend/supabase_client.h"
#include "data/remote/row_fields.h"
#include "models/korean_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// A whole number of the status row: a finite number truncated toward zero, or the fallback for
// null or a missing key. A text, a flag or a number past an int fails the row.
[[nodiscard]] int statusNumber(const QJsonObject &row, const QString &key)
{
    const QJsonValue value = row.value(key);
    if (value.isNull() || value.isUndefined())
        return 0;
    const double number = value.isDouble() ? std::trunc(value.toDouble()) : std::nan("");
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        throw RowFormatError("ai_status: \"" + key.toStdString() + "\" is no whole number");
    return int(number);
}

[[nodiscard]] CaptureStatus statusOf(const QJsonValue &reply)
{
    if (!reply.isArray())
        throw RowFormatError("ai_status: not a list of rows");
    const QJsonArray rows = reply.toArray();
    if (rows.isEmpty())
        throw CaptureException(CaptureErrorKind::unavailable);
    if (!rows.first().isObject())
        throw RowFormatError("ai_status: the row is no object");
    const QJsonObject row = rows.first().toObject();
    return {.consented = row_fields::flagOr(row, u"consented"_s, false),
            .used = statusNumber(row, u"used"_s),
            .dailyLimit = statusNumber(row, u"daily_limit"_s)};
}

[[nodiscard]] QJsonObject analysisRequest(const QByteArray &jpeg, const QDateTime &now)
{
    return {{u"image_base64"_s, QString::fromLatin1(jpeg.toBase64())},
            {u"media_type"_s, u"image/jpeg"_s},
            {u"today"_s, now.date().toString(u"yyyy-MM-dd"_s)},
            {u"weekday"_s, koreanWeekdayLetter(now.date().dayOfWeek())}};
}

// The candidates of a success answer, as many as a result takes, with the count of those past it;
// an answer that is no object, or whose "remaining" is there but no number, is one the analysis
// cannot stand behind.
[[nodiscard]] CaptureResult resultOf(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        throw CaptureException(CaptureErrorKind::unavailable);
    const QJsonObject reply = document.object();
    const QJsonValue remaining = reply.value("remaining"_L1);
    if (!remaining.isUndefined() && !remaining.isNull() && !remaining.isDouble())
        throw CaptureException(CaptureErrorKind::unavailable);
    CaptureResult result;
    const QJsonArray events = reply.value("events"_L1).toArray();
    for (const QJsonValue &element : events) {
        if (result.candidates.size() == CaptureResult::maxCandidates) {
            // Only counted: an element that would give no candidate is no candidate left out.
            result.leftOut += CaptureCandidate::fromJson({}, element).has_value() ? 1 : 0;
            continue;
        }
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (std::optional<CaptureCandidate> candidate = CaptureCandidate::fromJson(id, element))
            result.candidates.append(std::move(*candidate));
    }
    return result;
}

} // namespace

QCoro::Task<CaptureStatus> SupabaseCaptureService::status()
{
    std::exception_ptr failure;
    try {
        auto call = m_client.rpc(u"ai_status"_s);
        co_return statusOf(co_await std::move(call));
    } catch (...) {
        failure = std::current_exception();
    }
    raiseCaptureFailure(failure, CaptureRequest::status);
}

QCoro::Task<> SupabaseCaptureService::setConsent(bool agree)
{
    std::exception_ptr failure;
    try {
        // Sent as a procedure call whose answer, whatever it holds, is not read.
        backend::HttpRequest request = backend::jsonRequest("POST", u"/rest/v1/rpc/ai_set_consent"_s,
                                                            QJsonDocument(QJsonObject{{u"p_agree"_s, agree}}));
        auto call = m_client.http().send(backend::BackendApi::rest, std::move(request));
        (void)co_await std::move(call);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    raiseCaptureFailure(failure, CaptureRequest::consent);
}

QCoro::Task<CaptureResult> SupabaseCaptureService::analyze(QByteArray jpeg, QDateTime now)
{
    std::exception_ptr failure;
    try {
        const QJsonObject request = analysisRequest(jpeg, now);
        auto call = m_client.functions().invoke(u"hyper-handler"_s, request);
        const QByteArray body = co_await std::move(call);
        co_return resultOf(body);
    } catch (...) {
        failure = std::current_exception();
    }
    raiseCaptureFailure(failure, CaptureRequest::analysis);
}

} // namespace velto
