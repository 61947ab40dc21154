/*
 * Plays the desktop portal on a given bus connection. An OpenFile call is recorded, gets a
 * FakeRequest exported at its own handle path, and has that handle returned. answer() later sends
 * the Response signal from the latest request's path, so at least one request must have come in
 * before it. A Close call on a request's object adds its handle to the portal's closed list.
 */
#include "fake_portal.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {
const QString kService = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
} // namespace

// One request's object, which the caller may ask to close.
class FakeRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    // The portal is the parent, so a request stays until the portal is destroyed, even after its
    // answer.
    FakeRequest(FakePortal *portal, QString handle) : QObject(portal), m_portal(portal), m_handle(std::move(handle)) {}

public Q_SLOTS:
    void Close() { m_portal->m_closed.append(m_handle); }

private:
    FakePortal *m_portal;
    QString m_handle;
};

FakePortal::FakePortal(QDBusConnection bus, bool withFileChooser) : m_bus(std::move(bus))
{
    // The object is exported before the name is taken, so a caller who sees the name finds the
    // chooser too. Without the object the name still exists, but calls to it fail.
    if (withFileChooser)
        m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    m_bus.registerService(kService);
}

FakePortal::~FakePortal()
{
    m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
}

// QtDBus fills a trailing QDBusMessage parameter with the call itself; it is not one of the
// caller's arguments.
QDBusObjectPath FakePortal::OpenFile(const QString &parentWindow, const QString &title, const QVariantMap &options,
                                     const QDBusMessage &message)
{
    // The portal's rule: the caller's unique name without its colon, dots made underscores.
    QString sender = message.service().mid(1);
    sender.replace(u'.', u'_');
    // A caller ":1.42" with the token "t1" gets the handle ending in "request/1_42/t1".
    const QString handle =
        u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/' + options.value(u"handle_token"_s).toString();
    m_requests.append({.parentWindow = parentWindow, .title = title, .options = options, .handle = handle});
    m_bus.registerObject(handle, new FakeRequest(this, handle), QDBusConnection::ExportAllSlots);
    return QDBusObjectPath(handle);
}

void FakePortal::answer(uint response, const QStringList &uris)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(m_requests.constLast().handle, u"org.freedesktop.portal.Request"_s, u"Response"_s);
    QVariantMap results;
    if (!uris.isEmpty())
        results.insert(u"uris"_s, uris);
    signal << response << results;
    m_bus.send(signal);
}

} // namespace velto::test

#include "fake_portal.moc"
