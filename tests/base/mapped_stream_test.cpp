/*
 * Checks the stream that map derives from another by applying a function to each list. Lists added
 * to the source pass through doubled and arrive at a ListRecorder, which subscribes to the mapped
 * stream. Source errors and exceptions thrown by the function both come out as errors of that
 * stream.
 */
#include "base/value_stream.h"
#include "support/list_recorder.h"
#include "support/settle.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using Source = ListStream<int>::Source;

// Doubles every number; a negative one cannot be read.
QList<int> doubled(const QList<int> &numbers)
{
    QList<int> result;
    for (const int number : numbers) {
        // One negative number fails the whole list: {2, -1} gives an error and no partial {4}.
        if (number < 0)
            throw std::invalid_argument("negative");
        result.append(2 * number);
    }
    return result;
}

TEST(MappedStream, DeliversEveryValueMapped)
{
    const Source source;
    test::ListRecorder<int> recorder(source.stream().map(doubled));
    source.add({1, 2});
    source.add({3});
    ASSERT_TRUE(recorder.waitForLists(2));
    EXPECT_EQ(recorder.lists(), (QList<QList<int>>{{2, 4}, {6}}));
}

TEST(MappedStream, AValueThatCannotBeMappedIsAnErrorAndLaterValuesGoOn)
{
    const Source source;
    test::ListRecorder<int> recorder(source.stream().map(doubled));
    source.add({1});
    source.add({2, -1});
    source.addError(std::make_exception_ptr(std::runtime_error("read failed")));
    source.add({5});
    // Waits for two lists although four items were added, since the other two arrive as errors.
    ASSERT_TRUE(recorder.waitForLists(2));
    EXPECT_EQ(recorder.lists(), (QList<QList<int>>{{2}, {10}}));
    EXPECT_EQ(recorder.errors(), (QStringList{u"negative"_s, u"read failed"_s}));
}

TEST(MappedStream, ListensToItsSourceOnlyWhileItHasSubscribers)
{
    const Source source;
    QList<bool> activity;
    source.onActivityChanged([&activity](bool active) { activity.append(active); });
    // Nobody keeps the mapped stream itself: its subscribers keep it going.
    auto recorder = std::make_unique<test::ListRecorder<int>>(source.stream().map(doubled));
    // The source learns of a listener as soon as the recorder subscribes, before any list is
    // added.
    EXPECT_EQ(activity, QList<bool>{true});
    source.add({4});
    ASSERT_TRUE(recorder->waitForLists(1));
    EXPECT_EQ(recorder->lists().last(), QList<int>{8});

    // The recorder was the only subscriber, so its end must also end the mapped stream's own
    // listening.
    recorder.reset();
    test::settleEvents();
    EXPECT_EQ(activity, (QList<bool>{true, false}));
    EXPECT_FALSE(source.hasSubscribers());
}

TEST(MappedStream, ALaterSubscriberGetsTheLatestValueMapped)
{
    const Source source;
    const ListStream<int> mapped = source.stream().map(doubled);
    test::ListRecorder<int> first(mapped);
    source.add({7});
    ASSERT_TRUE(first.waitForLists(1));
    // Nothing is added after this, so {14} can come only from a replay.
    test::ListRecorder<int> second(mapped);
    ASSERT_TRUE(second.waitForLists(1));
    EXPECT_EQ(second.lists(), QList<QList<int>>{{14}});
}

} // namespace
} // namespace velto
