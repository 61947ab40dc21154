/*
 * Checks coroutines that return ScreenAction and are tied to a screen: the object for a member
 * function, the first argument for a free function or lambda. Each action awaits a test::Pending
 * that the test resolves by hand, so the test decides whether the screen still exists at that
 * moment. If it is gone, no further step runs and the locals are released. An exception that
 * leaves an action reaches the message bar as a SyncException, but not as a plain
 * std::runtime_error.
 */
#include "data/sync_exception.h"
#include "support/gui/screen_fixture.h"
#include "support/pending.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/screen_action.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Counts its copies alive, to see that an ended action let go of its locals.
struct Tracked {
    explicit Tracked(int &alive) : m_alive(alive) { ++m_alive; }
    // A copy would lower the count on its end without having raised it, so copying is ruled out.
    Tracked(const Tracked &) = delete;
    ~Tracked() { --m_alive; }
    int &m_alive;
};

// The parameter is a copy that shares its state with the test's own Pending, so resolve() there
// resumes this task too.
[[nodiscard]] QCoro::Task<int> doubled(test::Pending<int> pending)
{
    co_return 2 * co_await pending;
}

// A screen whose action waits for the test twice and notes each step it reaches.
class WaitingScreen : public QWidget
{
public:
    ScreenAction run(test::Pending<int> first, test::Pending<int> second, int &alive, std::vector<int> &steps)
    {
        // Lives in the coroutine's frame across both awaits, so alive stays 1 until the action has
        // ended.
        const Tracked local(alive);
        steps.push_back(co_await doubled(first));
        steps.push_back(co_await second);
    }
};

// The body has no use for the screen, but the action is tied to it through this parameter.
ScreenAction runFor(WaitingScreen *, test::Pending<int> pending, std::vector<int> &steps)
{
    steps.push_back(co_await pending);
}

TEST(ScreenActionTest, StepsAfterAnAwaitRunWhileTheScreenExists)
{
    WaitingScreen screen;
    test::Pending<int> first;
    test::Pending<int> second;
    int alive = 0;
    std::vector<int> steps;
    screen.run(first, second, alive, steps);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(steps.empty()) << "it waits";
    first.resolve(4);
    second.resolve(5);
    // Each resolve() resumes the action before it returns, so no event loop is needed: 4 comes
    // back doubled as 8, and 5 as it is.
    EXPECT_EQ(steps, (std::vector<int>{8, 5}));
    EXPECT_EQ(alive, 0);
}

TEST(ScreenActionTest, AnActionWhoseScreenWentEndsAtItsAwaitAndLetsGoOfItsLocals)
{
    auto screen = std::make_unique<WaitingScreen>();
    const QPointer<WaitingScreen> watched(screen.get());
    test::Pending<int> first;
    test::Pending<int> second;
    int alive = 0;
    std::vector<int> steps;
    screen->run(first, second, alive, steps);
    // Takes the action past its first await, noting 2, so that it is waiting at the second when
    // the screen is destroyed.
    first.resolve(1);
    ASSERT_EQ(steps, std::vector<int>{2});

    screen.reset();
    second.resolve(3);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(steps, std::vector<int>{2}) << "no step after the await";
    EXPECT_EQ(alive, 0);
}

TEST(ScreenActionTest, FreeFunctionsAndLambdasTakeTheirScreenFirst)
{
    struct Case {
        const char *name;
        std::function<void(WaitingScreen *, test::Pending<int>, std::vector<int> &)> start;
    };
    const Case cases[] = {
        {"function", [](WaitingScreen *screen, test::Pending<int> pending,
                        std::vector<int> &steps) { runFor(screen, pending, steps); }},
        {"lambda",
         [](WaitingScreen *screen, test::Pending<int> pending, std::vector<int> &steps) {
             // Has no captures on purpose of its lifetime: the closure is a temporary that ends
             // with this statement, while the coroutine goes on. Parameters are kept in the
             // coroutine's frame.
             [](WaitingScreen *, test::Pending<int> waited, std::vector<int> &noted) -> ScreenAction {
                 noted.push_back(co_await waited);
             }(screen, pending, steps);
         }},
    };
    for (const Case &c : cases) {
        auto screen = std::make_unique<WaitingScreen>();
        std::vector<int> steps;
        test::Pending<int> kept;
        c.start(screen.get(), kept, steps);
        kept.resolve(3);
        EXPECT_EQ(steps, std::vector<int>{3}) << c.name;

        test::Pending<int> dropped;
        c.start(screen.get(), dropped, steps);
        screen.reset();
        dropped.resolve(4);
        EXPECT_EQ(steps, std::vector<int>{3}) << c.name << ": its screen went";
    }
}

class ActionFailureTest : public test::ScreenTest
{
protected:
    QWidget *m_screen = show(new QWidget);
};

// Taking an exception_ptr lets one coroutine fail with any type of exception, and awaiting first
// makes it fail after a suspension rather than during the call.
ScreenAction failAfter(QWidget *, test::Pending<int> pending, std::exception_ptr failure)
{
    (void)co_await pending;
    std::rethrow_exception(failure);
}

TEST_F(ActionFailureTest, AFailureForTheUserReplacesTheMessageOnScreenAndOthersEndQuietly)
{
    m_messages->show(u"이전 메시지"_s);
    test::Pending<int> saved;
    failAfter(m_screen, saved, std::make_exception_ptr(SyncException(u"저장하지 못했어요"_s)));
    saved.resolve(0);
    test::settleEvents();
    EXPECT_EQ(m_messages->currentText(), u"저장하지 못했어요"_s);
    // Nothing is waiting, so the failure took the place of the earlier message and did not queue
    // behind it.
    EXPECT_EQ(m_messages->waitingCount(), 0);

    test::Pending<int> broken;
    failAfter(m_screen, broken, std::make_exception_ptr(std::runtime_error("programming error")));
    broken.resolve(0);
    test::settleEvents();
    EXPECT_EQ(m_messages->currentText(), u"저장하지 못했어요"_s) << "nothing for the user to read";
}

} // namespace
} // namespace velto
