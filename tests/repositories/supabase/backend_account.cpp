/*
 * Sets up signed-in devices for tests against the local test backend, and gives tests a way to
 * read, write or disturb the server without going through a repository. An account signs in first
 * and then builds its four repositories over one client. The free functions use the backend's
 * service calls instead, wait for the reply and check its status with EXPECT, so a refusal marks
 * the test as failed but lets it run on.
 */
#include "backend_account.h"

#include "data/remote/supabase_table.h"
#include "support/wait_for_task.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

// Makes a new table object per call, since each repository takes ownership of its own. The client
// is only referred to.
std::unique_ptr<RemoteTable> table(backend::SupabaseClient &client, const TableKey &key, const QString &userId)
{
    return std::make_unique<SupabaseTable>(client, key, userId);
}

} // namespace

BackendAccount::BackendAccount() : BackendAccount(LocalBackend::shared().createUser()) {}

// The options already apply to the sign-in, so a short request timeout can make construction
// itself fail.
BackendAccount::BackendAccount(const BackendUser &user, backend::SupabaseOptions options) : m_user(user)
{
    m_client = LocalBackend::shared().client(m_sessionFolder.path(), std::move(options));
    waitForTask(m_client->auth().signInWithPassword(user.email, user.password));
    m_events = std::make_unique<SupabaseEventRepository>(table(*m_client, CalendarTables::events, user.id));
    // Takes the events table as well, because deleting a theme first clears it from the user's
    // events.
    m_themes = std::make_unique<SupabaseThemeRepository>(table(*m_client, CalendarTables::eventThemes, user.id),
                                                         table(*m_client, CalendarTables::events, user.id));
    m_photos = std::make_unique<SupabasePhotoRepository>(table(*m_client, CalendarTables::dayPhotos, user.id));
    m_notes = std::make_unique<SupabaseNoteRepository>(table(*m_client, CalendarTables::dayNotes, user.id));
}

// Hands out plain pointers: the set is usable only while this account lives.
RepositorySet BackendAccount::repositories() const
{
    return RepositorySet{
        .events = m_events.get(), .themes = m_themes.get(), .photos = m_photos.get(), .notes = m_notes.get()};
}

QJsonArray storedRows(const QString &tableAndQuery)
{
    const HttpReply reply = sendAndWait(LocalBackend::shared().serviceCall("GET", u"/rest/v1/"_s + tableAndQuery));
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    return reply.json().toArray();
}

void storeRows(const QString &table, const QJsonArray &rows)
{
    const HttpReply reply = sendAndWait(LocalBackend::shared().serviceCall(
        "POST", u"/rest/v1/"_s + table, QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    EXPECT_EQ(reply.status, 201) << reply.body.toStdString();
}

// The filter comes entirely from the caller, as in "events?id=eq.<id>"; nothing here narrows it to
// one user.
void deleteRows(const QString &tableAndQuery)
{
    const HttpReply reply = sendAndWait(LocalBackend::shared().serviceCall("DELETE", u"/rest/v1/"_s + tableAndQuery));
    EXPECT_LT(reply.status, 300) << reply.body.toStdString();
}

void control(const QString &name, const QJsonObject &body)
{
    const HttpReply reply = LocalBackend::shared().control(name, body);
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
}

} // namespace velto::test
