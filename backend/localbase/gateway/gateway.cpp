#include "gateway.h"

namespace velto::gateway {

using namespace Qt::StringLiterals;

Gateway::Gateway(const QByteArray &conninfo)
    : m_conninfo(conninfo), m_jwt(JwtCodec::randomSecret()), m_identities(m_jwt), m_database(conninfo)
{
}

Gateway::~Gateway() = default;

bool Gateway::start(quint16 port)
{
    if (!m_database.isOpen()) {
        m_error = u"cannot connect to the database: "_s + m_database.errorMessage();
        return false;
    }
    m_port = m_server.listenLocally(port);
    if (m_port == 0) {
        m_error = u"cannot listen on 127.0.0.1:%1"_s.arg(port);
        return false;
    }
    return true;
}

QUrl Gateway::url() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port));
}

void Gateway::mount(const QString &prefix, std::unique_ptr<GatewayService> service)
{
    m_server.addService(prefix, service.get());
    m_services.push_back(std::move(service));
}

} // namespace velto::gateway
