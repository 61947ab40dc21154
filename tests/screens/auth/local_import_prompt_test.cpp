/*
 * Runs the whole program to check when it offers to copy a device's local entries into the account
 * just signed in to, and what each answer leaves behind. A test first keeps entries on the device,
 * then starts the program and signs in, since the question comes with the home. The decision is
 * stored per user, so a new user on the same device is asked again, and the loops make a new user
 * for each round. Answers are checked in three places: the stored decision, the message bar and
 * the account's own data.
 */
#include "screens/auth/local_import_prompt.h"
#include "services/prefs/import_decision_prefs.h"
#include "support/gui/program_fixture.h"
#include "support/kept_locally.h"
#include "widgets/feedback/message_bar.h"

#include <QFileInfo>

#include <future>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The program on the local test backend, on a device whose local store holds what a test keeps
// there before the start.
class ImportQuestion : public test::ProgramTest
{
protected:
    // Has to run before start(), so that the program finds the entries when it opens the local
    // store.
    void keep(const test::KeptLocally &kept) const { test::keepLocally(m_data.path(), kept); }

    // Starts the program and signs `user` in to the home.
    void signedInHome(const test::BackendUser &user)
    {
        start();
        ASSERT_TRUE(shows(u"auth-screen"_s));
        signIn(user.email, user.password);
        ASSERT_TRUE(shows(u"home-shell"_s));
    }

    // Waits for the sign-in page, so that a following signIn() finds it.
    void signOut()
    {
        test::waitForTask(container().read(authServiceProvider)->signOut());
        ASSERT_TRUE(shows(u"auth-screen"_s));
    }

    // Reads the stored decision through a new object, not through the running program.
    [[nodiscard]] static bool decided(const test::BackendUser &user)
    {
        return test::waitForTask(SharedImportDecisionPrefs().isDecided(user.id));
    }

    [[nodiscard]] bool asked()
    {
        return waitFor([&] { return has(u"import-dialog"_s); });
    }

    // For what must not happen: the program works for a while and the dialog never comes.
    [[nodiscard]] bool notAsked()
    {
        // 500 ms of real time. Each turn lets scheduled work finish and runs the event loop for 10
        // ms, so a dialog on its way gets its chance; the first sight of it ends the wait.
        const QDeadlineTimer span(500);
        while (!span.hasExpired()) {
            test::settle(*m_scheduler);
            QTest::qWait(10);
            if (has(u"import-dialog"_s))
                return false;
        }
        return true;
    }

    // The first list the watch gives out is enough, as the events are read once and not followed.
    [[nodiscard]] QList<Event> accountEvents() const
    {
        return test::waitForTask(firstList(container().read(eventRepositoryProvider)->watchAll()));
    }

    [[nodiscard]] MessageBar &bar() const { return *MessageBar::of(m_app.get()); }
};

TEST_F(ImportQuestion, IsAskedOnceWithTheCountAndYesCopiesBehindTheMessageShowing)
{
    // The count in the question is 2 + 1 + 1 = 4: the colour theme is kept on the device too but
    // is not counted.
    keep({.events = 2, .memos = 1, .photos = 1, .ownTheme = true});
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    signedInHome(user);
    ASSERT_TRUE(asked());
    EXPECT_EQ(find(u"import-dialog"_s)->accessibleName(), u"이 기기의 일정·사진 4개를 내 계정으로 옮길까요?"_s);
    EXPECT_FALSE(decided(user)) << "settled only by the answer";

    // Occupies the bar before the answer, so that the import's message has to queue; a waiting
    // count of 1 then tells that the copy has ended.
    bar().show(u"먼저 보인 메시지"_s);
    tap(u"import-yes"_s);
    ASSERT_TRUE(waitFor([&] { return bar().waitingCount() == 1; }));
    EXPECT_EQ(bar().currentText(), u"먼저 보인 메시지"_s) << "the import's message waits its turn";
    // Moves the program's clock past the first message, which brings the waiting one up.
    advance(MessageBar::defaultDuration);
    EXPECT_EQ(bar().currentText(), u"4개를 내 계정으로 옮겼어요"_s);
    EXPECT_TRUE(decided(user));
    EXPECT_EQ(accountEvents().size(), 2);
    const auto photos = test::waitForTask(firstList(container().read(photoRepositoryProvider)->watchAll()));
    EXPECT_EQ(photos.size(), 1);

    restart();
    ASSERT_TRUE(shows(u"home-shell"_s)) << "the session was kept";
    EXPECT_TRUE(notAsked()) << "the same user on the same device";

    signOut();
    const test::BackendUser other = test::LocalBackend::shared().createUser();
    signIn(other.email, other.password);
    ASSERT_TRUE(shows(u"home-shell"_s));
    ASSERT_TRUE(asked()) << "another user on this device";
    EXPECT_EQ(find(u"import-dialog"_s)->accessibleName(), u"이 기기의 일정·사진 4개를 내 계정으로 옮길까요?"_s)
        << "the originals stay on the device";
}

TEST_F(ImportQuestion, NothingToCopySettlesItWithoutAsking)
{
    struct Case {
        const char *name;
        std::optional<test::KeptLocally> kept;
    };
    // The case without a store has to come first, as the second one creates the store in the same
    // data folder.
    const Case cases[] = {
        {"no local store", std::nullopt},
        {"a store with only a colour theme", test::KeptLocally{.ownTheme = true}},
    };
    for (const Case &c : cases) {
        if (c.kept)
            keep(*c.kept);
        const test::BackendUser user = test::LocalBackend::shared().createUser();
        signedInHome(user);
        EXPECT_TRUE(waitFor([&] { return decided(user); })) << c.name;
        EXPECT_FALSE(has(u"import-dialog"_s)) << c.name;
        // The file exists only where the test itself put it: looking for entries to copy must not
        // create a store.
        EXPECT_EQ(QFileInfo::exists(m_data.filePath(LocalDatabase::fileName)), c.kept.has_value())
            << c.name << ": signing in makes no local store";
        signOut();
        quit();
    }
}

TEST_F(ImportQuestion, LaterAndADismissalSettleItAndCopyNothing)
{
    // Three ways to say no: the button, a press in the window's corner outside the dialog, and
    // Escape.
    const std::function<void()> answers[] = {
        [this] { tap(u"import-later"_s); },
        [this] { test::Pointer().tap(m_app.get(), QPoint(4, 4)); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    // Kept once for all three rounds. Nothing is copied or removed, so each new user finds the
    // same event and is asked.
    keep({.events = 1});
    for (const auto &answer : answers) {
        const test::BackendUser user = test::LocalBackend::shared().createUser();
        signedInHome(user);
        ASSERT_TRUE(asked());
        answer();
        ASSERT_TRUE(waitFor([&] { return !has(u"import-dialog"_s); }));
        EXPECT_TRUE(waitFor([&] { return decided(user); }));
        EXPECT_TRUE(bar().currentText().isEmpty()) << "nothing to say";
        EXPECT_TRUE(accountEvents().isEmpty());
        signOut();
        quit();
    }
}

TEST_F(ImportQuestion, APromptGoneBeforeTheDialogSettlesNothing)
{
    keep({.events = 1});
    const test::BackendUser user = test::LocalBackend::shared().createUser();
    start();
    // The store's thread is held, so the count waits behind it until the prompt has gone.
    std::promise<void> release;
    // The lambda owns a shared future, and every copy of it waits for the same promise. Nothing
    // else runs on the store's thread until release is set.
    auto hold = [held = release.get_future().share()](Connection &) { held.wait(); };
    QCoro::Task<> holding = m_database->run(hold);
    ASSERT_TRUE(shows(u"auth-screen"_s));
    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"home-shell"_s));
    // Signs out directly rather than through signOut(), since what has to be waited for here is
    // the end of the prompt, with the store still held.
    test::waitForTask(container().read(authServiceProvider)->signOut());
    // Kept in a variable and asserted later: a fatal assertion here would leave the test before
    // the store's thread is released.
    const bool gone = waitFor([&] { return m_app->findChildren<LocalImportPrompt *>().isEmpty(); });
    release.set_value();
    ASSERT_TRUE(gone);
    // First the holding task ends, then the store works through what had queued behind it, the
    // count included. Only after that does the absence of the dialog mean anything.
    test::waitForTask(std::move(holding));
    test::settle(*m_database);
    EXPECT_TRUE(notAsked());
    EXPECT_FALSE(decided(user));

    signIn(user.email, user.password);
    ASSERT_TRUE(shows(u"home-shell"_s));
    EXPECT_TRUE(asked()) << "asked at the next sign-in";
}

TEST_F(ImportQuestion, AFailedCopyIsToldAndTheQuestionStaysSettled)
{
    // The two paths fail at different depths: the first refuses the events alone, the second
    // covers the account's other data as well, and the user reads a different message for each.
    struct Case {
        const char *name;
        QString failingPath;
        QString message;
    };
    const Case cases[] = {
        // A server in trouble keeps its words (the gateway's "injected failure") to the log.
        {"the events cannot be written", u"/rest/v1/events"_s, u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {"the account cannot be read", u"/rest/v1"_s, u"옮기지 못했어요. 잠시 후 다시 시도해 주세요"_s},
    };
    keep({.events = 1});
    for (const Case &c : cases) {
        const test::BackendUser user = test::LocalBackend::shared().createUser();
        signedInHome(user);
        ASSERT_TRUE(asked()) << c.name;
        // Set only once the question is up, because signing in sends requests below /rest/v1 as
        // well and would fail before the dialog came.
        test::LocalBackend::shared().control(u"failures"_s, {{u"path"_s, c.failingPath}, {u"count"_s, 100}});
        tap(u"import-yes"_s);
        ASSERT_TRUE(waitFor([&] { return !bar().currentText().isEmpty(); })) << c.name;
        EXPECT_EQ(bar().currentText(), c.message) << c.name;
        // A failed copy counts as an answer, so this user is not asked again.
        EXPECT_TRUE(decided(user)) << c.name;
        // The backend is shared by the whole run, so the failures are lifted before the next round
        // signs in.
        test::LocalBackend::shared().control(u"reset"_s);
        signOut();
        quit();
    }
}

} // namespace
} // namespace velto
