#include "base/pending_writes.h"
#include "base/user_facing_error.h"
#include "support/pending.h"
#include "support/settle.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class SaveFailure : public UserFacingError
{
public:
    SaveFailure() : UserFacingError(u"저장하지 못했어요"_s) {}
};

// A write that ends when the test resolves or fails `done`.
[[nodiscard]] QCoro::Task<> writeUntil(test::Pending<bool> done)
{
    co_await done;
}

// Notes when the wait for the writes has ended.
[[nodiscard]] QCoro::Task<> noteWhenFinished(std::shared_ptr<bool> finished)
{
    co_await writesFinished();
    *finished = true;
}

TEST(PendingWrites, TheWaitEndsAtOnceWithNoWriteUnderWay)
{
    ASSERT_EQ(writesUnderWay(), 0);
    auto finished = std::make_shared<bool>(false);
    launchTask(noteWhenFinished(finished));
    EXPECT_TRUE(*finished);
}

// However each write ends, the wait ends after the last one, in a later turn of the event loop, and
// a write begun meanwhile is waited for too.
TEST(PendingWrites, TheWaitEndsAfterTheLastWriteHowEverItEnds)
{
    struct Case {
        const char *name;
        bool fails;
    };
    for (const Case c : {Case{"saved", false}, Case{"failed", true}}) {
        test::Pending<bool> first;
        test::Pending<bool> second;
        QStringList shown;
        const auto show = [&shown](const QString &message) { shown.append(message); };
        launchWrite(writeUntil(first), nullptr, show);
        auto finished = std::make_shared<bool>(false);
        launchTask(noteWhenFinished(finished));
        launchWrite(writeUntil(second), nullptr, show);
        EXPECT_EQ(writesUnderWay(), 2) << c.name;

        first.resolve(true);
        test::settleEvents();
        EXPECT_FALSE(*finished) << c.name << ": one write is still under way";
        if (c.fails)
            second.fail(std::make_exception_ptr(SaveFailure()));
        else
            second.resolve(true);
        EXPECT_EQ(writesUnderWay(), 0) << c.name;
        EXPECT_FALSE(*finished) << c.name << ": not inside the write that ended";
        test::settleEvents();
        EXPECT_TRUE(*finished) << c.name;
        EXPECT_EQ(shown, c.fails ? QStringList{u"저장하지 못했어요"_s} : QStringList()) << c.name;
    }
}

} // namespace
} // namespace velto
