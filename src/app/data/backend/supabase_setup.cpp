#include "supabase_setup.h"

#include "backend_config.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <memory>
#include <optional>
#include <stdexcept>

namespace velto {

namespace {

QPointer<backend::SupabaseClient> initialisedClient;
// Set while an initialisation runs, so that a second caller waits for the same one.
std::optional<QFuture<void>> running;

QString setting(const char *variable, const char *builtIn)
{
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable).trimmed();
    return QString::fromUtf8(builtIn).trimmed();
}

[[nodiscard]] QCoro::Task<> bringUp(SupabaseSetup::Configuration configuration)
{
    const QUrl url(configuration.projectUrl, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http"))
        throw std::invalid_argument("The backend project address is not a web address");
    auto client = std::make_unique<backend::SupabaseClient>(url, configuration.clientKey);
    co_await client->initialize();
    client->setParent(QCoreApplication::instance());
    initialisedClient = client.release();
}

} // namespace

SupabaseSetup::Configuration SupabaseSetup::configuration()
{
    return Configuration{.projectUrl = setting("VELTO_SUPABASE_URL", backend_config::projectUrl),
                         .clientKey = setting("VELTO_SUPABASE_KEY", backend_config::publishableKey)};
}

bool SupabaseSetup::isConfigured()
{
    const Configuration current = configuration();
    return !current.projectUrl.isEmpty() && !current.clientKey.isEmpty();
}

QCoro::Task<> SupabaseSetup::initialize()
{
    if (initialisedClient || !isConfigured())
        co_return;
    if (running) {
        const QFuture<void> shared = *running;
        co_await shared;
        co_return;
    }
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    running = promise->future();
    std::exception_ptr failure;
    try {
        const Configuration current = configuration();
        co_await bringUp(current);
    } catch (...) {
        failure = std::current_exception();
    }
    running.reset();
    if (failure)
        promise->setException(failure);
    promise->finish();
    if (failure)
        std::rethrow_exception(failure);
}

backend::SupabaseClient *SupabaseSetup::client()
{
    return initialisedClient.data();
}

} // namespace velto
