/*
 * Checks that a saved session comes back whole, that its file is open to its owner alone, that
 * clearing removes it and that projects do not share one. Most tests force the file backing in a
 * temporary folder, so they can look at or write the file behind filePath() themselves. Saving,
 * loading and clearing are tasks, and each is run to its end before the next step looks at the
 * result.
 */
#include "data/backend/session_store.h"
#include "support/backend_test_support.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

using namespace std::chrono_literals;

// For the tests in which the current time plays no part, because the session brings its own
// expiry.
const SystemClock systemClock;

// The expiry is a whole second in 2030, so it can come back from storage exactly equal.
Session sampleSession()
{
    return Session{.accessToken = u"access-secret"_s,
                   .refreshToken = u"refresh-secret"_s,
                   .expiresAt = QDateTime::fromSecsSinceEpoch(1'900'000'000, Qt::UTC),
                   .expiresIn = 3600,
                   .user = *AuthUser::fromJson({{u"id"_s, u"u-1"_s}, {u"email"_s, u"a@b.c"_s}})};
}

TEST(SessionStore, FileKeepsTheSessionForTheUserAlone)
{
    QTemporaryDir folder;
    const SessionStore store(folder.path(), u"example.supabase.co"_s, systemClock, SessionStore::Backing::fileOnly);
    test::waitForTask(store.save(sampleSession()));
    QFile file(store.filePath());
    ASSERT_TRUE(file.exists());
    // On Unix, Qt reports the current user's rights beside the owner's. With those masked out, a
    // right left for group or others would break the equality.
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(store.filePath().startsWith(folder.path()));

    const std::optional<Session> loaded = test::waitForTask(store.load());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->accessToken, u"access-secret"_s);
    EXPECT_EQ(loaded->refreshToken, u"refresh-secret"_s);
    EXPECT_EQ(loaded->expiresAt, sampleSession().expiresAt);
    EXPECT_EQ(loaded->user.id, u"u-1"_s);
    EXPECT_EQ(loaded->user.email, u"a@b.c"_s);
}

TEST(SessionStore, ClearLeavesNothingAndUnreadableFilesGiveNone)
{
    QTemporaryDir folder;
    const SessionStore store(folder.path(), u"host"_s, systemClock, SessionStore::Backing::fileOnly);
    EXPECT_FALSE(test::waitForTask(store.load()));
    test::waitForTask(store.save(sampleSession()));
    test::waitForTask(store.clear());
    EXPECT_FALSE(QFile::exists(store.filePath()));
    EXPECT_FALSE(test::waitForTask(store.load()));

    // JSON cut off before its closing brace counts as no session and does not throw.
    QFile broken(store.filePath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"access_token\": 1");
    broken.close();
    EXPECT_FALSE(test::waitForTask(store.load()));
}

TEST(SessionStore, AStoredLifetimeWithoutItsEndCountsFromTheClock)
{
    QTemporaryDir folder;
    test::VirtualScheduler time;
    // Moves the clock off its starting point, so an expiry counted from the start would be 90 s
    // too early.
    time.advance(90s);
    const SessionStore store(folder.path(), u"host"_s, time.clock(), SessionStore::Backing::fileOnly);
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"access_token":"a","refresh_token":"r","expires_in":3600,"user":{"id":"u-1"}})");
    file.close();
    const std::optional<Session> loaded = test::waitForTask(store.load());
    ASSERT_TRUE(loaded);
    // The file has expires_in but no end time, so loading adds 3600 s to the clock's now. Virtual
    // time stands still in between, which allows an exact comparison.
    EXPECT_EQ(loaded->expiresAt, time.clock().now().addSecs(3600));
}

// The same host on two ports counts as two projects.
TEST(SessionStore, ProjectsKeepSeparateSessions)
{
    QTemporaryDir folder;
    const SessionStore one(folder.path(), u"127.0.0.1-5000"_s, systemClock, SessionStore::Backing::fileOnly);
    const SessionStore other(folder.path(), u"127.0.0.1-5001"_s, systemClock, SessionStore::Backing::fileOnly);
    test::waitForTask(one.save(sampleSession()));
    EXPECT_NE(one.filePath(), other.filePath());
    EXPECT_FALSE(test::waitForTask(other.load()));
}

TEST(SessionStore, DefaultBackingRoundTripsWhereverItKeepsTheSession)
{
    // With a secret service the keychain holds it; without one (CI) the file does.
    QTemporaryDir folder;
    const SessionStore store(folder.path(), u"round-trip.test"_s, systemClock);
    test::waitForTask(store.save(sampleSession()));
    EXPECT_EQ(test::waitForTask(store.load())->refreshToken, u"refresh-secret"_s);
    // A keychain entry lies outside the temporary folder and would outlast the test if it were not
    // cleared.
    test::waitForTask(store.clear());
    EXPECT_FALSE(test::waitForTask(store.load()));
}

} // namespace
} // namespace velto::backend
