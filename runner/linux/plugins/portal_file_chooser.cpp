/*
 * Asks the desktop portal for files over D-Bus and reports the outcome through a callback.
 * openFiles() subscribes to the Response signal on a predicted request path, then calls OpenFile
 * without waiting. The call's reply brings the real path or an error, and the signal brings the
 * user's answer, possibly before that reply. Both ways end in finish(), which unsubscribes before
 * it hands out the result.
 */
#include "portal_file_chooser.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

namespace velto::engine {

namespace {

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

// The portal's answers to a request.
constexpr uint kChosen = 0;

void registerTypes()
{
    // Qt can marshal these types only after they are registered. The static's initialiser runs
    // once, however many choosers are made.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalFilterRule>();
        qDBusRegisterMetaType<QList<PortalFilterRule>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        return true;
    }();
    Q_UNUSED(registered);
}

[[nodiscard]] QStringList localPaths(const QVariantMap &results)
{
    QStringList paths;
    for (const QString &uri : results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(uri);
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

// The order of the fields is the wire format, so the reading operator has to take them in the same
// order.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalFilterRule &rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFilterRule &rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const PortalFilter &filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalFilter &filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

PortalFileChooser::PortalFileChooser(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    registerTypes();
}

PortalFileChooser::~PortalFileChooser()
{
    if (!isOpen())
        return;
    // The chooser would otherwise stay on screen with nobody to answer.
    m_bus.call(QDBusMessage::createMethodCall(service, m_handle, kRequestInterface, QStringLiteral("Close")),
               QDBus::NoBlock);
    // The callback is not called here: whoever asked hears nothing once the chooser object is
    // destroyed.
    stopListening();
}

// Follows the portal's naming rule, by which the path is known before the call: ":1.42" and
// "velto_1_7" give "/org/freedesktop/portal/desktop/request/1_42/velto_1_7".
QString PortalFileChooser::requestPath(const QString &uniqueName, const QString &token)
{
    QString sender = uniqueName;
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalFileChooser::openFiles(const FileChoice &choice, const QString &parentWindow, Done done)
{
    // One chooser at a time: a second ask while it is open is answered as cancelled.
    if (isOpen()) {
        // This answer and the next one reach the caller before openFiles() returns.
        done(Outcome::cancelled, {});
        return;
    }
    if (!m_bus.isConnected()) {
        done(Outcome::unavailable, {});
        return;
    }
    const quint64 request = ++m_request;
    m_done = std::move(done);
    // The token becomes the last element of an object path, which allows only letters, digits and
    // underscores. The random part keeps tokens apart when another chooser on the same connection
    // also counts from 1.
    const QString token = QStringLiteral("velto_%1_%2").arg(request).arg(QRandomGenerator::global()->generate());
    // Listening before asking: the answer may come before the call returns.
    listenOn(requestPath(m_bus.baseService(), token));

    QByteArray folder = QFile::encodeName(choice.folder);
    // The portal takes the folder as a byte array that ends in a zero byte, not as a string.
    folder.append('\0');
    QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("multiple"), choice.multiple},
        {QStringLiteral("current_folder"), folder},
    };
    if (!choice.filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(choice.filters));
        // Preselects the first filter, which the portal expects to be one of the list sent with
        // it.
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(choice.filters.constFirst()));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("OpenFile"));
    call << parentWindow << choice.title << options;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *finished;
        // The user's answer may have ended this ask before its reply arrived, and a new one may be
        // running. A late reply to ask 1 finds m_request at 2 and must not move or end the second
        // ask.
        if (request != m_request || !isOpen())
            return;
        if (reply.isError()) {
            finish(Outcome::unavailable);
            return;
        }
        // Portals before the token was honoured answer on a path of their own choosing.
        if (reply.value().path() != m_handle)
            listenOn(reply.value().path());
    });
}

void PortalFileChooser::listenOn(const QString &handle)
{
    // One subscription at a time: the former path has to be dropped while m_handle still names it.
    stopListening();
    m_handle = handle;
    m_bus.connect(service, m_handle, kRequestInterface, kResponse, this, SLOT(onResponse(uint,QVariantMap)));
}

void PortalFileChooser::stopListening()
{
    if (m_handle.isEmpty())
        return;
    m_bus.disconnect(service, m_handle, kRequestInterface, kResponse, this, SLOT(onResponse(uint,QVariantMap)));
    m_handle.clear();
}

void PortalFileChooser::onResponse(uint response, const QVariantMap &results)
{
    // An answer delivered after the ask has ended has no callback left to go to.
    if (!isOpen())
        return;
    // Any other code, an aborted request as much as the user's cancel, ends as cancelled and
    // carries no paths.
    if (response == kChosen)
        finish(Outcome::chosen, localPaths(results));
    else
        finish(Outcome::cancelled);
}

void PortalFileChooser::finish(Outcome outcome, const QStringList &paths)
{
    stopListening();
    // Moved out before the call: the callback may ask for files again, and storing the new m_done
    // would otherwise overwrite the function that is still running.
    const Done done = std::exchange(m_done, nullptr);
    done(outcome, paths);
}

} // namespace velto::engine
