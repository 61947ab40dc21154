/*
 * Starts the app three times against a local fake server and checks what each start leaves behind:
 * first with a blank key, then with a usable one, then the same again. The order matters because
 * the client outlives the start that made it, so the unconfigured case could no longer be seen
 * once the configured one has run.
 */
#include "app_startup.h"
#include "data/backend/supabase_setup.h"
#include "providers/account/account_providers.h"
#include "state/container.h"
#include "support/fake_backend_server.h"
#include "support/scoped_environment.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

// The whole life of the backend client is one test: once up, it stays for the process.
TEST(StartupBackend, BringsTheClientUpOnceWhenConfiguredAndAsksNothingWhenNot)
{
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    test::FakeBackendServer server;
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", server.url().toString().toUtf8());
    {
        // A key of one space counts as no key, so this start must make no client even though the
        // address is set.
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", " ");
        (void)test::waitForTask(prepareStartup(StartupSteps::standard()));
        EXPECT_EQ(SupabaseSetup::client(), nullptr);
        EXPECT_FALSE(state::Container().read(supabaseConfiguredProvider));
    }
    const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "publishable");
    (void)test::waitForTask(prepareStartup(StartupSteps::standard()));
    backend::SupabaseClient *client = SupabaseSetup::client();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(state::Container().read(supabaseConfiguredProvider));

    (void)test::waitForTask(prepareStartup(StartupSteps::standard()));
    EXPECT_EQ(SupabaseSetup::client(), client) << "a second start-up keeps the one client";
    EXPECT_TRUE(server.requests().isEmpty()) << "the stored session is restored without the network";
}

} // namespace
} // namespace velto
