/*
 * Reads one portal setting over the session bus and follows its later changes. The first reply and
 * the change signals both end in take, which unwraps the value and emits it. Replies arrive
 * through the event loop, so an owner that connects to valueChanged right after construction still
 * gets the first one.
 */
#include "portal_setting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kService = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kInterface = u"org.freedesktop.portal.Settings"_s;

} // namespace

PortalSetting::PortalSetting(QString group, QString key, QObject *parent)
    : QObject(parent), m_group(std::move(group)), m_key(std::move(key))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the read is sent, so a change in between is not missed. The slot is looked
    // up by this text, so its signature must match the declaration.
    bus.connect(kService, kPath, kInterface, u"SettingChanged"_s, this,
                SLOT(onSettingChanged(QString,QString,QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Read"_s);
    read << m_group << m_key;
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QVariant> reply = *finished;
        // An error, such as no portal or an unknown setting, is dropped, and the receiver keeps
        // its default.
        if (!reply.isError())
            take(reply.value());
    });
}

// The subscription names no setting, so changes of other settings arrive here too and are filtered
// out.
void PortalSetting::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == m_group && key == m_key)
        take(value.variant());
}

void PortalSetting::take(const QVariant &value)
{
    // Older portals wrap the value in a second variant.
    QVariant inner = value;
    // A loop handles any depth: a 1 inside two variants comes out as plain 1.
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    Q_EMIT valueChanged(inner);
}

} // namespace velto
