/*
 * Runs SupabaseClient against a live local backend to check that a signed-in session outlives the
 * client object, that filter values survive the trip through the tables, and that a refused
 * sign-in carries the server's error code. Each test creates its own user through LocalBackend and
 * makes its clients over one temporary folder. The backend is shared between the tests, so the
 * fixture resets it after each of them.
 */
#include "data/backend/supabase_client.h"
#include "support/backend_test_support.h"
#include "support/event_rows.h"
#include "support/local_backend.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using velto::test::LocalBackend;

namespace velto::backend {
namespace {

// Our client against the local test backend: the same wire as a real project.
class LocalBackendClient : public ::testing::Test
{
protected:
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    std::unique_ptr<SupabaseClient> makeClient() const { return LocalBackend::shared().client(m_folder.path()); }

    // Clients made in one test get this same folder, so a later one can pick up what an earlier
    // one stored. QTemporaryDir removes it with the fixture, which gives each test an empty start.
    QTemporaryDir m_folder;
};

TEST_F(LocalBackendClient, RestartRestoresTheUserAndSignOutForgetsIt)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    {
        // The inner scope destroys this client before the next is made, as a restart of the
        // program would.
        const auto first = makeClient();
        test::waitForTask(first->initialize());
        test::waitForTask(first->auth().signInWithPassword(user.email, user.password));
    }
    const auto second = makeClient();
    test::waitForTask(second->initialize());
    ASSERT_TRUE(second->auth().currentUser());
    EXPECT_EQ(second->auth().currentUser()->id, user.id);
    EXPECT_EQ(test::waitForTask(second->auth().user()).email, user.email);
    test::waitForTask(second->auth().signOut());
    const auto third = makeClient();
    test::waitForTask(third->initialize());
    EXPECT_FALSE(third->auth().currentUser());
}

TEST_F(LocalBackendClient, FilterValuesRoundTripExactlyThroughTheTables)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    const auto client = makeClient();
    test::waitForTask(client->initialize());
    test::waitForTask(client->auth().signInWithPassword(user.email, user.password));
    const QString tricky = u"a,b&c+d=e (x):y"_s;
    test::waitForTask(
        client->from(u"events"_s).upsert({test::eventRow(user.id, tricky), test::eventRow(user.id, u"plain"_s)}));
    const QJsonArray found = test::waitForTask(
        client->from(u"events"_s).select(u"id"_s).eq(u"user_id"_s, user.id).eq(u"id"_s, tricky).get());
    EXPECT_EQ(found, (QJsonArray{QJsonObject{{"id"_L1, tricky}}}));
    // The delete must take the tricky id and leave the row called plain, which belongs to the same
    // user.
    test::waitForTask(client->from(u"events"_s).eq(u"user_id"_s, user.id).eq(u"id"_s, tricky).delete_());
    const QJsonArray left =
        test::waitForTask(client->from(u"events"_s).select(u"id"_s).eq(u"user_id"_s, user.id).get());
    EXPECT_EQ(left, (QJsonArray{QJsonObject{{"id"_L1, "plain"_L1}}}));
}

TEST_F(LocalBackendClient, RefusedSignInCarriesGoTruesCode)
{
    const test::BackendUser user = LocalBackend::shared().createUser();
    const auto client = makeClient();
    const BackendError error = test::failureOf(client->auth().signInWithPassword(user.email, u"wrong"_s));
    EXPECT_EQ(error.api, BackendApi::auth);
    EXPECT_EQ(error.code, u"invalid_credentials"_s);
}

} // namespace
} // namespace velto::backend
