/*
 * Checks what SupabaseSetup::initialize makes of the environment: null without a key, an exception
 * for an address it refuses, and a client for one it accepts. The app data folder and both
 * variables belong to the whole process, so the test points them at its own values and sets the
 * folder back at the end.
 */
#include "base/app_paths.h"
#include "data/backend/supabase_setup.h"
#include "support/backend_test_support.h"
#include "support/fake_backend_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(SupabaseSetupInitialize, BringsAClientUpOnlyWhenConfigured)
{
    QTemporaryDir folder;
    setAppDataFolder(folder.path());
    test::FakeBackendServer server;
    {
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", server.url().toString().toUtf8());
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "");
        EXPECT_EQ(test::waitForTask(SupabaseSetup::initialize()), nullptr);
    }
    // Plain http would carry passwords and tokens in the clear: only this computer may be reached so.
    for (const char *refused :
         {"ftp://example.com", "http://example.com", "http://10.0.0.2:54321", "https://", "http://128.0.0.1",
          "http://127.0.0.1.example.com", "http://127.0.0.256", "http://[::2]", "http://[::ffff:10.0.0.2]"}) {
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", refused);
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "k");
        EXPECT_THROW((void)test::waitForTask(SupabaseSetup::initialize()), std::invalid_argument) << refused;
    }
    for (const char *accepted : {"https://project.example.com", "http://localhost:54321", "http://[::1]:54321",
                                 "http://127.0.0.1:54321", "http://127.8.9.10", "http://[::ffff:127.0.0.1]:54321"}) {
        const test::ScopedEnvironment address("VELTO_SUPABASE_URL", accepted);
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "k");
        EXPECT_NE(test::waitForTask(SupabaseSetup::initialize()), nullptr) << accepted;
    }
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", "  " + server.url().toString().toUtf8() + "/ ");
    const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", " k ");
    const std::unique_ptr<backend::SupabaseClient> client = test::waitForTask(SupabaseSetup::initialize());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->http().apiKey(), u"k"_s);
    EXPECT_FALSE(client->auth().currentSession());
    // Bringing the client up asked nothing of the server.
    EXPECT_TRUE(server.requests().isEmpty());
    setAppDataFolder({});
}

} // namespace
} // namespace velto
