#include "signed_in_user.h"

#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "repositories/supabase_event_repository.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace velto::test {

SignedInUser::SignedInUser(const QString &nickname)
    : m_user(LocalBackend::shared().createUser({{QStringLiteral("nickname"), nickname}})),
      m_client(LocalBackend::shared().client(m_sessionFolder.path()))
{
    waitForTask(m_client->auth().signInWithPassword(m_user.email, m_user.password));
}

void makeFriends(const SignedInUser &a, const SignedInUser &b)
{
    const QJsonObject friendship{{QStringLiteral("requester_id"), a.id()},
                                 {QStringLiteral("addressee_id"), b.id()},
                                 {QStringLiteral("status"), QStringLiteral("accepted")}};
    const HttpReply reply = sendAndWait(
        LocalBackend::shared().serviceCall("POST", QStringLiteral("/rest/v1/friendships"),
                                           QJsonDocument(QJsonArray{friendship}).toJson(QJsonDocument::Compact)));
    if (reply.status != 201)
        throw std::runtime_error("could not make friends: " + reply.body.toStdString());
}

void saveEvents(const SignedInUser &user, const QList<Event> &events)
{
    SupabaseEventRepository repository(
        std::make_unique<SupabaseTable>(user.client(), CalendarTables::events, user.id()));
    waitForTask(repository.saveAll(events));
}

} // namespace velto::test
