#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace velto::test {

// The desktop portal's file chooser as a test plays it on a private bus: it notes each request and
// answers when the test says, on the request's object path as the portal would.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    struct Request {
        QString parentWindow;
        QString title;
        QVariantMap options;
        // Where the portal answers: from the caller's bus name and its token.
        QString handle;
    };

    // Takes the portal's name on the bus; with `withFileChooser` false, the portal has no file
    // chooser behind it, as on a desktop without a backend for one.
    explicit FakePortal(QDBusConnection bus, bool withFileChooser = true);
    ~FakePortal() override;

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    // The handles asked to close.
    [[nodiscard]] const QStringList &closed() const { return m_closed; }
    // Answers the last request: 0 chosen, 1 cancelled, 2 ended otherwise.
    void answer(uint response, const QStringList &uris = {});

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString &parentWindow, const QString &title, const QVariantMap &options,
                             const QDBusMessage &message);

private:
    friend class FakeRequest;

    QDBusConnection m_bus;
    QList<Request> m_requests;
    QStringList m_closed;
};

} // namespace velto::test
