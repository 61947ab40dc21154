/*
 * Sets up users, friendships and calendar entries for tests, waiting for each request to finish
 * before returning. Friendship rows go in through the backend's service call, already in their
 * final status, while events are saved through the user's own signed-in client.
 */
#include "signed_in_user.h"

#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "repositories/supabase_event_repository.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

// Members initialise in declaration order, so the session folder exists before the client is given
// its path.
SignedInUser::SignedInUser(const QString &nickname)
    : m_user(LocalBackend::shared().createUser({{u"nickname"_s, nickname}})),
      m_client(LocalBackend::shared().client(m_sessionFolder.path()))
{
    waitForTask(m_client->auth().signInWithPassword(m_user.email, m_user.password));
}

namespace {

void storeFriendship(const SignedInUser &requester, const SignedInUser &addressee, const QString &status)
{
    const QJsonObject friendship{
        {u"requester_id"_s, requester.id()}, {u"addressee_id"_s, addressee.id()}, {u"status"_s, status}};
    const HttpReply reply = sendAndWait(LocalBackend::shared().serviceCall(
        "POST", u"/rest/v1/friendships"_s, QJsonDocument(QJsonArray{friendship}).toJson(QJsonDocument::Compact)));
    // Only 201 counts as stored; any other status throws and ends the test's setup there.
    if (reply.status != 201)
        throw std::runtime_error("could not store a friendship: " + reply.body.toStdString());
}

} // namespace

void makeFriends(const SignedInUser &a, const SignedInUser &b)
{
    storeFriendship(a, b, u"accepted"_s);
}

void requestFriendship(const SignedInUser &from, const SignedInUser &to)
{
    storeFriendship(from, to, u"pending"_s);
}

void saveEvents(const SignedInUser &user, const QList<Event> &events)
{
    // The repository is a local, so the wait below also keeps it alive until the save has ended.
    SupabaseEventRepository repository(
        std::make_unique<SupabaseTable>(user.client(), CalendarTables::events, user.id()));
    waitForTask(repository.saveAll(events));
}

} // namespace velto::test
