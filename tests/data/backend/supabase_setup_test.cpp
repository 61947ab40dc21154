#include "base/app_paths.h"
#include "data/backend/supabase_setup.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velto {
namespace {

// The client is brought up once per process, so the whole life of the setup is one test.
TEST(SupabaseSetupLifetime, BringsTheClientUpOnceAndOnlyWhenConfigured)
{
    QTemporaryDir folder;
    setAppDataFolder(folder.path());
    test::FakeBackendServer server;
    {
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", server.url().toString().toUtf8());
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "");
        test::waitForTask(SupabaseSetup::initialize());
        EXPECT_EQ(SupabaseSetup::client(), nullptr);
    }
    {
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", "ftp://example.com");
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "k");
        EXPECT_THROW(test::waitForTask(SupabaseSetup::initialize()), std::invalid_argument);
        EXPECT_EQ(SupabaseSetup::client(), nullptr);
    }
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", "  " + server.url().toString().toUtf8() + "/ ");
    const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", " k ");
    QCoro::Task<> first = SupabaseSetup::initialize();
    QCoro::Task<> second = SupabaseSetup::initialize();
    test::waitForTask(std::move(first));
    test::waitForTask(std::move(second));
    backend::SupabaseClient *client = SupabaseSetup::client();
    ASSERT_NE(client, nullptr);
    test::waitForTask(SupabaseSetup::initialize());
    EXPECT_EQ(SupabaseSetup::client(), client);
    EXPECT_EQ(client->http().apiKey(), QStringLiteral("k"));
    EXPECT_FALSE(client->auth().currentSession());
    // Bringing the client up asked nothing of the server.
    EXPECT_TRUE(server.requests().isEmpty());
    setAppDataFolder({});
}

} // namespace
} // namespace velto
