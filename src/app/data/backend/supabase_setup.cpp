#include "supabase_setup.h"

#include "backend_config.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <stdexcept>

namespace velto {

namespace {

QString setting(const char *variable, const char *builtIn)
{
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable).trimmed();
    return QString::fromUtf8(builtIn).trimmed();
}

// 127.0.0.0/8 and ::1, also as IPv4 mapped into IPv6, read here so that deciding whether to load
// the network library needs none of it.
bool isLoopback(QStringView host)
{
    if (host.startsWith(u"::ffff:", Qt::CaseInsensitive))
        host = host.sliced(7);
    if (host == u"::1")
        return true;
    const QList<QStringView> parts = host.split(u'.');
    if (parts.size() != 4 || parts.first() != u"127")
        return false;
    return std::all_of(parts.begin(), parts.end(), [](QStringView part) {
        bool ok = false;
        const uint value = part.toUInt(&ok);
        return ok && value <= 255 && part.size() <= 3;
    });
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
    return host == u"localhost" || isLoopback(host);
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
