/*
 * Signs a new backend user in on a client of its own before the constructor returns, and lists a
 * user's stored photos through the backend's service call instead of that client.
 */
#include "signed_in_device.h"

#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

SignedInDevice::SignedInDevice() : m_user(LocalBackend::shared().createUser())
{
    m_client = LocalBackend::shared().client(m_sessionFolder.path());
    waitForTask(m_client->auth().signInWithPassword(m_user.email, m_user.password));
}

QStringList storedPhotoObjects(const QString &userId)
{
    const QJsonObject options{{u"prefix"_s, userId}, {u"limit"_s, 10000}};
    const HttpReply reply = sendAndWait(LocalBackend::shared().serviceCall("POST", u"/storage/v1/object/list/photos"_s,
                                                                           QJsonDocument(options).toJson()));
    // A wrong status marks the test failed but does not stop here; the names are still read from
    // whatever body came.
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    QStringList names;
    for (const QJsonValue &entry : reply.json().toArray())
        names.append(entry[u"name"_s].toString());
    // Sorted, so callers can compare whole lists.
    names.sort();
    return names;
}

} // namespace velto::test
