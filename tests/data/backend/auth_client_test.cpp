/*
 * Drives AuthClient through sign-in, restore, renewal, sign-out, sign-up and mails against a fake
 * auth server. A ProgramRun stands for one run of the program: its HTTP client takes the user's
 * token from the auth client, and its session lands in a folder that a second run can read.
 * Renewals are timed on a virtual scheduler whose clock the server shares, so a test moves time
 * itself and waits for each answer before moving on. Auth changes are delivered through the event
 * loop, so tests settle events before they look at them.
 */
#include "data/backend/auth_client.h"
#include "data/backend/postgrest_query.h"
#include "fake_auth_server.h"
#include "support/backend_test_support.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace std::chrono_literals;

namespace velto::backend {
namespace {

const QString kPassword = u"secret"_s;

SessionStore storeIn(const QString &folder, const Clock &clock)
{
    // Folder, name and backing are the same for a given folder on each call, so a store made in a
    // test reads the file that the client's own store wrote.
    return SessionStore(folder, u"fake"_s, clock, SessionStore::Backing::fileOnly);
}

// One program run: an HTTP client and an auth client over a session folder that outlives it.
struct ProgramRun {
    ProgramRun(test::FakeAuthServer &auth, Scheduler &scheduler, const QString &folder, AuthTiming timing = {})
        : http(auth.server.url(), u"k"_s), client(http, storeIn(folder, scheduler.clock()), scheduler, timing)
    {
        // The two refer to each other: the client sends through `http`, and `http` asks the client
        // for the user's token. The link back is set here, once both exist.
        http.setAccessTokenSource(&client);
        client.onAuthChange(&context, [this](const AuthChange &change) { events.append(change.event); });
    }

    [[nodiscard]] QCoro::Task<QJsonArray> readRows() { return PostgrestQuery(http, u"events"_s).get(); }

    // `http` is declared before `client` because the client is built from it, and members are
    // built in this order.
    BackendClient http;
    AuthClient client;
    QObject context;
    QList<AuthEvent> events;
};

// The program and its auth server on one virtual time.
class AuthTest : public ::testing::Test
{
protected:
    // Moves virtual time; a renewal that falls due on the way gets its answer before time moves on.
    void passTime(const ProgramRun &run, std::chrono::milliseconds span)
    {
        // Network traffic takes real time while virtual time stands still, so without this wait
        // the clock could pass the token's end with the answer still on its way.
        time.advance(span, [&] {
            // Answered, the client either times its next renewal or has given the session up.
            EXPECT_TRUE(test::settleUntil([&] { return time.nextDue() || !run.client.currentSession(); }))
                << "a renewal got no answer";
        });
    }

    test::VirtualScheduler time;
    test::FakeAuthServer auth{time.clock()};
    QTemporaryDir folder;
};

using AuthSession = AuthTest;
using AuthRenewal = AuthTest;
using AuthSignOut = AuthTest;
using AuthSignUp = AuthTest;
using AuthMails = AuthTest;
using AuthUserObject = AuthTest;

TEST_F(AuthSession, SignInHoldsTheSessionAndRequestsActForTheUser)
{
    ProgramRun run(auth, time, folder.path());
    const Session session = test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    EXPECT_EQ(session.user.email, u"a@b.c"_s);
    EXPECT_EQ(run.client.currentUser()->id, u"user-a"_s);
    EXPECT_EQ(test::waitForTask(run.readRows()), QJsonArray());
    EXPECT_EQ(auth.server.requests().last().header("authorization"), "Bearer " + session.accessToken.toUtf8());
    test::settleEvents();
    EXPECT_EQ(run.events, QList<AuthEvent>{AuthEvent::signedIn});
}

TEST_F(AuthSession, RefusedSignInKeepsTheServersCode)
{
    ProgramRun run(auth, time, folder.path());
    const BackendError error = test::failureOf(run.client.signInWithPassword(u"a@b.c"_s, u"no"_s));
    EXPECT_EQ(error.api, BackendApi::auth);
    EXPECT_EQ(error.code, u"invalid_credentials"_s);
    EXPECT_FALSE(run.client.currentSession());
}

TEST_F(AuthSession, SessionIsASecretKeptInItsOwnPrivateFile)
{
    ProgramRun run(auth, time, folder.path());
    const Session session = test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    const SessionStore store = storeIn(folder.path(), time.clock());
    QFile file(store.filePath());
    ASSERT_TRUE(file.exists());
    // Qt reports the current user's rights beside the owner's, so the user bits are masked out;
    // what is left must be 0600, with nothing for group or others.
    EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // No other file of the data folder, the preference file included, holds either token.
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path == store.filePath())
            continue;
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        const QByteArray content = other.readAll();
        EXPECT_FALSE(content.contains(session.accessToken.toUtf8())) << path.toStdString();
        EXPECT_FALSE(content.contains(session.refreshToken.toUtf8())) << path.toStdString();
    }
}

TEST_F(AuthSession, RestartRestoresTheUserWithoutTheNetwork)
{
    {
        // The first run ends with this block, so the second can know the user from the folder
        // alone.
        ProgramRun first(auth, time, folder.path());
        test::waitForTask(first.client.signInWithPassword(u"a@b.c"_s, kPassword));
    }
    const qsizetype requestsBefore = auth.server.requests().size();
    ProgramRun second(auth, time, folder.path());
    test::waitForTask(second.client.restore());
    ASSERT_TRUE(second.client.currentUser());
    EXPECT_EQ(second.client.currentUser()->id, u"user-a"_s);
    EXPECT_EQ(auth.server.requests().size(), requestsBefore);
    test::settleEvents();
    EXPECT_EQ(second.events, QList<AuthEvent>{AuthEvent::initialSession});
    EXPECT_EQ(test::waitForTask(second.readRows()), QJsonArray());
}

TEST_F(AuthSession, RestoreWithNothingStoredAnnouncesNoSession)
{
    ProgramRun run(auth, time, folder.path());
    std::optional<AuthChange> seen;
    QObject listener;
    run.client.onAuthChange(&listener, [&seen](const AuthChange &change) { seen = change; });
    test::waitForTask(run.client.restore());
    test::settleEvents();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->event, AuthEvent::initialSession);
    // An empty session is still announced, so a listener learns that the restore is over.
    EXPECT_FALSE(seen->session);
    EXPECT_TRUE(auth.server.requests().isEmpty());
}

TEST_F(AuthSession, LatestChangeIsReplayedToANewListenerOnce)
{
    ProgramRun run(auth, time, folder.path());
    test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    QList<AuthEvent> late;
    QObject listener;
    run.client.onAuthChange(&listener, [&late](const AuthChange &change) { late.append(change.event); });
    // The replay comes through the event loop, not inside onAuthChange.
    EXPECT_TRUE(late.isEmpty());
    test::settleEvents();
    EXPECT_EQ(late, QList<AuthEvent>{AuthEvent::signedIn});
    test::waitForTask(run.client.signOut());
    test::settleEvents();
    EXPECT_EQ(late, (QList<AuthEvent>{AuthEvent::signedIn, AuthEvent::signedOut}));
}

TEST_F(AuthRenewal, FiveSecondTokensKeepWorkingForThirtySeconds)
{
    auth.lifetimeSeconds = 5;
    ProgramRun run(auth, time, folder.path());
    test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    int reads = 0;
    while (time.now() < 30s) {
        passTime(run, 1'500ms);
        EXPECT_NO_THROW(test::waitForTask(run.readRows()));
        ++reads;
    }
    EXPECT_GE(reads, 19);
    EXPECT_EQ(auth.restRejections, 0);
    // Renewing just as each token ends would take about 6 refreshes in 30 s; 10 or more means they
    // come at most 3 s apart on average, well before the end.
    EXPECT_GE(auth.refreshes, 10);
    EXPECT_TRUE(run.events.contains(AuthEvent::tokenRefreshed));
}

TEST_F(AuthRenewal, FailedRenewalsAreRetriedWithGrowingWaits)
{
    auth.lifetimeSeconds = 2;
    ProgramRun run(auth, time, folder.path(), AuthTiming{.retryDelays = {100ms, 300ms}});
    test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    // Three failures and then a success make the four refreshes the loop waits for, so `refreshes`
    // counts failed tries too.
    auth.refreshFailures = 3;
    std::vector<std::chrono::milliseconds> tries;
    // If the client gave up, nothing would be due and the loop would end; the size check then
    // stops the test before tries[3] is read.
    while (auth.refreshes < 4 && time.nextDue()) {
        // Moves exactly to the next due moment, so the time noted after it is the time of the try.
        passTime(run, *time.nextDue() - time.now());
        tries.push_back(time.now());
    }
    ASSERT_EQ(tries.size(), 4U);
    const std::vector<std::chrono::milliseconds> waits = {tries[1] - tries[0], tries[2] - tries[1],
                                                          tries[3] - tries[2]};
    // There are two delays for three waits, so the last delay, 300 ms, is used again.
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{100ms, 300ms, 300ms}));
    EXPECT_EQ(run.events.last(), AuthEvent::tokenRefreshed);
    EXPECT_TRUE(run.client.currentSession());
}

TEST_F(AuthRenewal, RefusedRefreshTokenEndsTheSession)
{
    auth.lifetimeSeconds = 2;
    ProgramRun run(auth, time, folder.path(), AuthTiming{.retryDelays = {50ms}});
    const Session session = test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    // Someone else spends the refresh token first.
    HttpRequest spend = jsonRequest("POST", u"/auth/v1/token"_s,
                                    QJsonDocument(QJsonObject{{u"refresh_token"_s, session.refreshToken}}));
    spend.query = "grant_type=refresh_token";
    // The request goes out with the key and no user token, as the refresh token in its body stands
    // for the session.
    spend.authorization = Authorization::apiKey;
    test::waitForTask(run.http.send(BackendApi::auth, spend));
    passTime(run, 2s);
    ASSERT_FALSE(run.client.currentSession());
    // One refresh is the spending above and one is the client's own, which was refused. A refusal
    // is final: a retry after 50 ms would have made it three.
    EXPECT_EQ(auth.refreshes, 2);
    test::settleEvents();
    EXPECT_EQ(run.events.last(), AuthEvent::signedOut);
    EXPECT_FALSE(test::waitForTask(storeIn(folder.path(), time.clock()).load()));
}

TEST_F(AuthRenewal, OverlappingRefreshesShareOneRequest)
{
    ProgramRun run(auth, time, folder.path());
    test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    // Both are called before either is awaited, so the second finds the first still running and
    // joins it.
    QCoro::Task<Session> first = run.client.refreshSession();
    QCoro::Task<Session> second = run.client.refreshSession();
    const Session a = test::waitForTask(std::move(first));
    const Session b = test::waitForTask(std::move(second));
    EXPECT_EQ(a.accessToken, b.accessToken);
    EXPECT_EQ(auth.refreshes, 1);
}

// Awaits a renewal and notes how it failed.
[[nodiscard]] QCoro::Task<> notingFailure(QCoro::Task<Session> renewal, QList<BackendFailure> &failures)
{
    // The task was moved into this coroutine's frame, so it lives as long as the wait for it.
    try {
        (void)co_await std::move(renewal);
    } catch (const BackendError &error) {
        failures.append(error.failure);
    }
}

TEST_F(AuthRenewal, ClosingTheClientEndsEveryCallerOfASharedRenewalBeforeItReturns)
{
    ProgramRun run(auth, time, folder.path());
    test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    const qsizetype signedIn = auth.server.requests().size();
    auth.server.setHandler([](const test::RecordedRequest &) { return test::FakeResponse{.delay = 1h}; });
    QList<BackendFailure> failures;
    const QCoro::Task<> first = notingFailure(run.client.refreshSession(), failures);
    const QCoro::Task<> second = notingFailure(run.client.refreshSession(), failures);
    // One request more than after the sign-in, although two callers wait.
    ASSERT_TRUE(test::settleUntil([&] { return auth.server.requests().size() == signedIn + 1; }));
    // Both callers must have ended when close() returns; no events are processed before the
    // checks, so a failure delivered later would not count.
    run.http.close();
    EXPECT_TRUE(first.isReady());
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(failures, (QList<BackendFailure>{BackendFailure::closed, BackendFailure::closed}));
}

TEST_F(AuthSignOut, DropsTheSessionEvenWhenTheServerFails)
{
    struct Case {
        int status;
        bool raises;
    };
    // 204 is success. 401 and 403 mean that the server no longer takes the token, so there is
    // nothing left to sign out of and no error is raised; 500 is raised, yet the session is gone
    // all the same.
    for (const Case &c : {Case{204, false}, Case{500, true}, Case{401, false}, Case{403, false}}) {
        test::FakeAuthServer caseAuth(time.clock());
        caseAuth.logoutStatus = c.status;
        QTemporaryDir caseFolder;
        ProgramRun run(caseAuth, time, caseFolder.path());
        const Session session = test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
        bool raised = false;
        try {
            test::waitForTask(run.client.signOut());
        } catch (const BackendError &error) {
            raised = true;
            EXPECT_EQ(error.status, c.status);
        }
        EXPECT_EQ(raised, c.raises) << c.status;
        EXPECT_FALSE(run.client.currentSession());
        // The sign-out request itself still has to carry the token, so the session's token must
        // stay at hand until that request is built.
        EXPECT_EQ(caseAuth.server.requests().last().header("authorization"), "Bearer " + session.accessToken.toUtf8());
        // A new store reads the folder, which shows the session is gone from disk and not just
        // from memory.
        EXPECT_FALSE(test::waitForTask(storeIn(caseFolder.path(), time.clock()).load())) << c.status;
        test::settleEvents();
        EXPECT_EQ(run.events.last(), AuthEvent::signedOut);
    }
}

TEST_F(AuthSignOut, RequestsAfterSignOutCarryNoToken)
{
    ProgramRun run(auth, time, folder.path());
    test::waitForTask(run.client.signInWithPassword(u"a@b.c"_s, kPassword));
    test::waitForTask(run.client.signOut());
    (void)test::failureOf(run.readRows());
    EXPECT_FALSE(auth.server.requests().last().hasHeader("authorization"));
}

TEST_F(AuthSignUp, SessionOrBareUser)
{
    ProgramRun run(auth, time, folder.path());
    const QJsonObject metadata{{u"nickname"_s, u"벨토"_s}, {u"marketing_opt_in"_s, false}};

    // The fake server picks its answer by the address: one still to be confirmed, one already
    // taken, one new.
    const SignUpResult confirm = test::waitForTask(run.client.signUp(u"confirm@b.c"_s, kPassword, metadata));
    EXPECT_FALSE(confirm.session);
    EXPECT_EQ(confirm.user.identities->size(), 1);
    EXPECT_FALSE(run.client.currentSession());
    const QJsonObject sent = QJsonDocument::fromJson(auth.server.requests().last().body).object();
    EXPECT_EQ(sent.value(u"data"_s).toObject(), metadata);
    EXPECT_EQ(sent.value(u"email"_s).toString(), u"confirm@b.c"_s);
    EXPECT_EQ(sent.value(u"password"_s).toString(), kPassword);

    const SignUpResult taken = test::waitForTask(run.client.signUp(u"taken@b.c"_s, kPassword, metadata));
    EXPECT_FALSE(taken.session);
    // A taken address is no error: the user comes back with a list of identities that is present
    // but empty, where the unconfirmed one has a single entry.
    ASSERT_TRUE(taken.user.identities);
    EXPECT_TRUE(taken.user.identities->isEmpty());

    const SignUpResult fresh = test::waitForTask(run.client.signUp(u"new@b.c"_s, kPassword, metadata));
    ASSERT_TRUE(fresh.session);
    EXPECT_EQ(run.client.currentUser()->email, u"new@b.c"_s);
}

TEST_F(AuthMails, ResendAndRecoverSendTheAddress)
{
    ProgramRun run(auth, time, folder.path());
    test::waitForTask(run.client.resend(u"signup"_s, u"a@b.c"_s));
    test::waitForTask(run.client.recover(u"a@b.c"_s));
    const auto &requests = auth.server.requests();
    EXPECT_EQ(requests[0].target, "/auth/v1/resend");
    // QJsonObject keeps its keys sorted, so the text of the body is fixed, with `email` before
    // `type`.
    EXPECT_EQ(requests[0].body, R"({"email":"a@b.c","type":"signup"})");
    EXPECT_EQ(requests[1].target, "/auth/v1/recover");
    EXPECT_EQ(requests[1].body, R"({"email":"a@b.c"})");
}

TEST_F(AuthUserObject, ComesFromTheServerWithTheUsersToken)
{
    ProgramRun run(auth, time, folder.path());
    // Without a session there is no user token to ask with, and the failure says so by its code.
    EXPECT_EQ(test::failureOf(run.client.user()).code, u"session_missing"_s);
    test::waitForTask(run.client.signInWithPassword(u"me@example.com"_s, kPassword));
    const AuthUser user = test::waitForTask(run.client.user());
    EXPECT_EQ(user.id, u"user-me"_s);
    EXPECT_EQ(auth.server.requests().last().target, "/auth/v1/user");
}

} // namespace
} // namespace velto::backend
