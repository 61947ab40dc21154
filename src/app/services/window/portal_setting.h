#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QDBusVariant;

namespace velto {

// One setting of the desktop portal, which Qt 6.4 does not read for us: asked once without waiting,
// so that start-up never hangs on a slow portal, then followed as it changes. Nothing is reported
// without a session bus, a portal or the setting.
class PortalSetting : public QObject
{
    Q_OBJECT

public:
    PortalSetting(QString group, QString key, QObject *parent = nullptr);

Q_SIGNALS:
    // The setting's value, unwrapped from the bus's variants.
    void valueChanged(const QVariant &value);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void take(const QVariant &value);

    QString m_group;
    QString m_key;
};

} // namespace velto
