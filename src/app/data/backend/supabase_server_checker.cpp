/*
 * Asks the configured backend whether it is up and turns the outcome into a status with a text for
 * the user. A missing or malformed configuration is answered without the network; otherwise one
 * GET goes out under two limits that follow each other, first for connecting, then for the answer
 * to begin. A limit that runs out records itself and stops the exchange, so the code after the
 * await reads that record first, then the transport failure, and the HTTP status last.
 */
#include "supabase_server_checker.h"

#include "backend_client.h"
#include "network_stack.h"
#include "supabase_setup.h"

#include <QStringDecoder>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto {

namespace {

constexpr auto kConnectLimit = 8s;
constexpr auto kAnswerLimit = 10s;

ServerStatus failed(const QString &detail)
{
    return ServerStatus{.kind = ServerStatusKind::failed, .detail = detail};
}

ServerStatus unreachable()
{
    return failed(u"서버에 연결할 수 없어요 (주소나 인터넷을 확인해 주세요)"_s);
}

ServerStatus unchecked(const QString &error)
{
    return failed(u"확인하지 못했어요 ("_s + error + u')');
}

// Which limit stopped the exchange; none when it ended by itself.
enum class Limit { none, connect, answer };

// Qt's error texts and a server's error pages name the host ("Host xyz not found"); the card that
// shows the status never shows where the backend lives.
[[nodiscard]] QString withoutAddress(QString text, const QUrl &url)
{
    const QString host = url.host();
    const QStringList forms{url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString(),
                            host + u':' + QString::number(url.port()), host};
    for (const QString &form : forms) {
        if (!form.isEmpty())
            text.replace(form, u"서버"_s, Qt::CaseInsensitive);
    }
    return text;
}

} // namespace

SupabaseServerChecker::SupabaseServerChecker(std::shared_ptr<Scheduler> scheduler) : m_scheduler(std::move(scheduler))
{
}

QCoro::Task<ServerStatus> SupabaseServerChecker::check()
{
    if (!SupabaseSetup::isConfigured())
        co_return ServerStatus{.kind = ServerStatusKind::notConfigured, .detail = u"URL 과 키가 아직 없어요"_s};
    const SupabaseSetup::Configuration configuration = SupabaseSetup::configuration();
    const QUrl url(backend::withoutTrailingSlashes(configuration.projectUrl) + u"/auth/v1/health"_s, QUrl::StrictMode);
    // An address typed without its scheme, such as "example.com", still parses as a valid relative
    // URL, so scheme and host are checked as well.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        co_return failed(u"Project URL 형식이 올바르지 않아요"_s);

    // Declared first, so it goes last, abandoning whatever is still in flight.
    const std::unique_ptr<backend::HttpLink> link = backend::networkStack().httpLink();
    backend::WireRequest request{
        .method = "GET", .url = url, .headers = {{"apikey", configuration.clientKey.toUtf8()}}};
    Timer connectLimit;
    Timer answerLimit;
    auto limitHit = std::make_shared<Limit>(Limit::none);
    auto stopExchange = std::make_shared<std::function<void()>>();
    // Records the limit before stopping, because the stop may resume the code below, which reads
    // it. The stop function is looked up only when the timer fires, as the started hook fills it
    // in later.
    const auto giveUp = [stopExchange, limitHit](Limit limit) {
        return [stopExchange, limitHit, limit] {
            *limitHit = limit;
            (*stopExchange)();
        };
    };
    // The request goes out once the connection stands; from then on the answer has its own limit.
    backend::WireHooks hooks{
        .started = [stopExchange](std::function<void()> stop) { *stopExchange = std::move(stop); },
        .sent =
            [this, &connectLimit, &answerLimit, giveUp] {
                connectLimit.cancel();
                answerLimit = m_scheduler->once(kAnswerLimit, giveUp(Limit::answer));
            },
        .answering = [&answerLimit] { answerLimit.cancel(); },
    };
    // Runs from before the exchange starts until the sent hook cancels it, so the answer may take
    // nearly 18 seconds in all to begin.
    connectLimit = m_scheduler->once(kConnectLimit, giveUp(Limit::connect));
    const backend::WireReply reply = co_await link->exchange(std::move(request), std::move(hooks));

    switch (*limitHit) {
    case Limit::connect:
        co_return unreachable();
    case Limit::answer:
        co_return unchecked(u"응답이 %1초 안에 오지 않았어요"_s.arg(kAnswerLimit.count()));
    case Limit::none:
        break;
    }
    if (reply.failure) {
        if (*reply.failure == backend::BackendFailure::socket)
            co_return unreachable();
        co_return unchecked(withoutAddress(reply.errorText, url));
    }

    // The body is decoded in one piece, so a character cut off at its end counts as an error
    // instead of waiting for more bytes. hasError() means something only after the decoding.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString body = decoder.decode(reply.body);
    if (decoder.hasError())
        co_return unchecked(u"응답이 올바른 UTF-8 이 아니에요"_s);
    // Read only past the failure check above, which has returned for an exchange that brought no
    // usable answer.
    const int code = *reply.status;
    if (code == 200)
        co_return ServerStatus{.kind = ServerStatusKind::ok, .detail = url.host()};
    if (code == 401 || code == 403)
        co_return failed(u"Publishable key 가 올바르지 않아요"_s);
    // Any other code, even another 2xx, counts as failed: 503 with the body "down" reads "서버 응답
    // 503 · down".
    QString detail = u"서버 응답 "_s + QString::number(code);
    if (!body.isEmpty())
        detail += u" · "_s + withoutAddress(body, url);
    co_return failed(detail);
}

} // namespace velto
