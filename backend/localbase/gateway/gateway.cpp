/*
 * Assembles one run of the gateway. start() needs an open database connection and a readable
 * schema before it listens, and it builds the services only once the port is known, because url()
 * is made from it. m_services owns the services, while the server holds plain pointers to them and
 * routes by prefix. A step that fails leaves its text in m_error and ends the start.
 */
#include "gateway.h"

#include "auth_service.h"
#include "functions_service.h"
#include "rest_service.h"
#include "storage_service.h"
#include "test_controls.h"

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

// The initialisers rely on the order of the fields in the header: m_jwt comes before m_identities,
// and m_server before m_reads.
Gateway::Gateway(const QByteArray &conninfo)
    : m_conninfo(conninfo), m_jwt(JwtCodec::randomSecret()), m_identities(m_jwt), m_database(conninfo),
      m_server(m_identities), m_reads(conninfo, &m_server)
{
}

Gateway::~Gateway() = default;

bool Gateway::start(quint16 port)
{
    if (!m_database.isOpen()) {
        m_error = u"cannot connect to the database: "_s + m_database.errorMessage();
        return false;
    }
    try {
        m_schema.load(m_database);
    } catch (const PgException &exception) {
        m_error = u"cannot read the schema: "_s + exception.error().message;
        return false;
    }
    m_port = m_server.listenLocally(port);
    if (m_port == 0) {
        m_error = u"cannot listen on 127.0.0.1:%1"_s.arg(port);
        return false;
    }
    // Tokens name the issuer by the address, known only now.
    auto &auth = mount(u"/auth/v1"_s, std::make_unique<AuthService>(m_database, m_jwt, m_identities,
                                                                    url().toString() + u"/auth/v1"_s, m_mails));
    auto &rest = mount(u"/rest/v1"_s, std::make_unique<RestService>(m_database, m_identities, m_schema));
    mount(u"/storage/v1"_s, std::make_unique<StorageService>(m_database, m_identities));
    mount(u"/functions/v1"_s, std::make_unique<FunctionsService>(m_database, m_identities, m_functionReplies));
    m_accountPurge = std::make_unique<AccountPurge>(m_database, m_server, url(), m_identities.serviceKey());
    m_accountPurge->start();
    mount(u"/_test"_s,
          std::make_unique<TestControls>(m_database, auth, rest, m_mails, m_trafficRules, m_functionReplies, m_server,
                                         *m_accountPurge),
          GatewayServer::KeyCheck::serviceKey);
    // Until these two are set, the server injects nothing and answers reads itself, in turn.
    m_server.setTrafficRules(&m_trafficRules);
    m_server.setReadPool(&m_reads);
    return true;
}

QUrl Gateway::url() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port));
}

template <typename Service>
Service &Gateway::mount(const QString &prefix, std::unique_ptr<Service> service, GatewayServer::KeyCheck keyCheck)
{
    // The reference is taken before the pointer is moved away; the service itself stays where it
    // is, so the reference remains good.
    Service &mounted = *service;
    m_server.addService(prefix, service.get(), keyCheck);
    m_services.push_back(std::move(service));
    return mounted;
}

} // namespace velto::gateway
