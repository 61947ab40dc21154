#include "supabase_setup.h"

#include "backend_config.h"

#include <QHostAddress>

#include <stdexcept>

namespace velto {

namespace {

QString setting(const char *variable, const char *builtIn)
{
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable).trimmed();
    return QString::fromUtf8(builtIn).trimmed();
}

// Passwords and tokens travel in the clear over plain http, so only a backend on this computer (the
// local test backend) may be reached that way.
bool isSafeAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

} // namespace

SupabaseSetup::Configuration SupabaseSetup::configuration()
{
    return Configuration{.projectUrl = setting("VELTO_SUPABASE_URL", backend_config::projectUrl),
                         .clientKey = setting("VELTO_SUPABASE_KEY", backend_config::publishableKey)};
}

QCoro::Task<std::unique_ptr<backend::SupabaseClient>> SupabaseSetup::initialize()
{
    const Configuration current = configuration();
    if (!current.isComplete())
        co_return std::unique_ptr<backend::SupabaseClient>();
    const QUrl url(current.projectUrl, QUrl::StrictMode);
    if (!isSafeAddress(url))
        throw std::invalid_argument("The backend project address is not an https address");
    auto client = std::make_unique<backend::SupabaseClient>(url, current.clientKey);
    co_await client->initialize();
    co_return client;
}

} // namespace velto
