/*
 * Pins down how a ListStream behaves between its Source and its subscribers: delivery through the
 * event loop on the main thread, replay of the latest item to a late subscriber, errors that do
 * not end the stream, and subscriptions that end by cancel or with their owner. Most tests
 * subscribe through record, add to the source, and call settleEvents before they check, because
 * nothing is delivered inside add or listen. The last tests cover firstList, which awaits a single
 * item and then unsubscribes.
 */
#include "base/value_stream.h"
#include "support/settle.h"
#include "support/wait_for_task.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using IntStream = ListStream<int>;
using Source = IntStream::Source;
using Subscription = IntStream::Subscription;

// What one subscriber received, in order; errors by their message.
struct Received {
    QList<QList<int>> lists;
    QStringList errors;
    // Gets one entry for each list and each error, so both kinds of delivery are checked for their
    // thread.
    QList<QThread *> threads;
};

// Subscribes with both handlers. They hold `into` by reference, so it must live as long as items
// can still arrive. Dropping the returned subscription does not end the listening; only cancel or
// the end of the owner does.
Subscription record(const IntStream &stream, QObject *owner, Received &into)
{
    return stream.listen(
        owner,
        [&into](const QList<int> &list) {
            into.lists.append(list);
            into.threads.append(QThread::currentThread());
        },
        [&into](std::exception_ptr error) {
            // An exception_ptr can be read only by rethrowing it. The handler expects something
            // derived from std::exception, as failure makes.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                into.errors.append(QString::fromUtf8(e.what()));
            }
            into.threads.append(QThread::currentThread());
        });
}

std::exception_ptr failure(const char *message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

// A QObject that tells how many receivers its destroyed signal has.
class Owner : public QObject
{
public:
    // receivers is protected in QObject, so it takes a subclass to ask for the count.
    [[nodiscard]] int destroyedReceivers() const { return receivers(SIGNAL(destroyed(QObject*))); }
};

TEST(ListStreamDelivery, EverySubscriberGetsEveryList)
{
    Source source;
    QObject first;
    QObject second;
    Received a;
    Received b;
    record(source.stream(), &first, a);
    record(source.stream(), &second, b);

    source.add({1});
    source.add({1, 2});
    test::settleEvents();

    const QList<QList<int>> expected{{1}, {1, 2}};
    EXPECT_EQ(a.lists, expected);
    EXPECT_EQ(b.lists, expected);
}

TEST(ListStreamDelivery, NeverInsideAddOrListen)
{
    Source source;
    QObject early;
    Received received;
    record(source.stream(), &early, received);
    source.add({1});
    EXPECT_TRUE(received.lists.isEmpty()) << "delivered inside add";
    test::settleEvents();
    ASSERT_EQ(received.lists.size(), 1);

    QObject late;
    Received replayed;
    // The list was already delivered before this call, so whatever this subscriber gets is a
    // replay, and that has to come through the event loop too.
    record(source.stream(), &late, replayed);
    EXPECT_TRUE(replayed.lists.isEmpty()) << "replayed inside listen";
    test::settleEvents();
    EXPECT_EQ(replayed.lists, QList<QList<int>>{{1}});
}

TEST(ListStreamDelivery, OnTheUiThreadWhenAddedFromOtherThreads)
{
    Source source;
    QObject owner;
    Received received;
    record(source.stream(), &owner, received);

    // Each lambda copies the source, and the copies feed the same stream. Waiting for the first
    // worker before starting the second fixes the order: {1}, then the error, then {2}.
    QtConcurrent::run([source] { source.add({1}); }).waitForFinished();
    std::unique_ptr<QThread> thread(QThread::create([source] {
        source.addError(failure("worker"));
        source.add({2});
    }));
    thread->start();
    thread->wait();

    // Runs the event loop of this thread until both lists are in, for at most 5 seconds. The error
    // was added before {2}, so it is expected by then as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.lists.size() == 2; }, 5000));
    EXPECT_EQ(received.lists, (QList<QList<int>>{{1}, {2}}));
    EXPECT_EQ(received.errors, QStringList{u"worker"_s});
    for (QThread *deliveredOn : received.threads)
        EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

// The items are produced and settled with nobody listening, so what the subscriber hears
// afterwards is replay alone. One latest item is kept, whichever kind it is: {1} followed by an
// error replays the error and no list, and forget leaves nothing to replay.
TEST(ListStreamReplay, LateSubscriberGetsTheLatestItemOnce)
{
    struct Case {
        const char *name;
        std::function<void(const Source &)> produce;
        QList<QList<int>> lists;
        QStringList errors;
    };
    const Case cases[] = {
        {"latest is a list",
         [](const Source &s) {
             s.add({1});
             s.add({1, 2});
         },
         {{1, 2}},
         {}},
        {"latest is an error",
         [](const Source &s) {
             s.add({1});
             s.addError(failure("read"));
         },
         {},
         {u"read"_s}},
        {"list after an error",
         [](const Source &s) {
             s.addError(failure("read"));
             s.add({3});
         },
         {{3}},
         {}},
        {"the list was forgotten",
         [](const Source &s) {
             s.add({1});
             s.forget();
         },
         {},
         {}},
        {"the error was forgotten",
         [](const Source &s) {
             s.addError(failure("read"));
             s.forget();
         },
         {},
         {}},
        {"a list after the forgetting",
         [](const Source &s) {
             s.add({1});
             s.forget();
             s.add({4});
         },
         {{4}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Source source;
        c.produce(source);
        test::settleEvents();

        QObject owner;
        Received received;
        record(source.stream(), &owner, received);
        test::settleEvents();
        // A second round, so that a replay delivered twice or posted late would show up in the
        // lists.
        test::settleEvents();
        EXPECT_EQ(received.lists, c.lists);
        EXPECT_EQ(received.errors, c.errors);
    }
}

TEST(ListStreamReplay, NoDuplicateWhenANewListArrivesAroundTheReplay)
{
    struct Case {
        const char *name;
        bool addBeforeListen;
        QList<QList<int>> expected;
    };
    const Case cases[] = {
        // The replay is queued first, so the old list comes, then the new one.
        {"new list queued after the replay", false, {{1}, {2}}},
        // The new list reaches the subscriber first; replaying after it would repeat it.
        {"new list queued before the replay", true, {{2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Source source;
        source.add({1});
        // Settled before anyone listens, so {1} can reach the subscriber only as a replay.
        test::settleEvents();

        QObject owner;
        Received received;
        if (c.addBeforeListen)
            source.add({2});
        record(source.stream(), &owner, received);
        if (!c.addBeforeListen)
            source.add({2});
        test::settleEvents();
        test::settleEvents();
        EXPECT_EQ(received.lists, c.expected);
    }
}

TEST(ListStreamErrors, AnErrorDoesNotEndTheStream)
{
    Source source;
    QObject owner;
    Received received;
    record(source.stream(), &owner, received);

    source.add({1});
    source.addError(failure("offline"));
    source.add({1, 2});
    test::settleEvents();

    // Lists and errors are recorded apart, so this shows that {1, 2} still came after an error but
    // not how the two kinds were interleaved.
    EXPECT_EQ(received.lists, (QList<QList<int>>{{1}, {1, 2}}));
    EXPECT_EQ(received.errors, QStringList{u"offline"_s});
    EXPECT_TRUE(source.hasSubscribers());
}

TEST(ListStreamErrors, ASubscriberWithoutErrorHandlerSkipsErrors)
{
    Source source;
    QObject owner;
    QList<QList<int>> lists;
    // No error handler is passed: the error must be dropped quietly and the next list must still
    // arrive.
    source.stream().listen(&owner, [&lists](const QList<int> &list) { lists.append(list); });

    source.addError(failure("offline"));
    source.add({4});
    test::settleEvents();

    EXPECT_EQ(lists, QList<QList<int>>{{4}});
}

TEST(ListStreamSubscription, EndsWithItsOwnerOrOnCancel)
{
    struct Case {
        const char *name;
        std::function<void(std::unique_ptr<QObject> &, Subscription &)> end;
    };
    const Case cases[] = {
        {"owner destroyed", [](std::unique_ptr<QObject> &owner, Subscription &) { owner.reset(); }},
        {"cancelled", [](std::unique_ptr<QObject> &, Subscription &subscription) { subscription.cancel(); }},
        {"cancelled twice",
         [](std::unique_ptr<QObject> &, Subscription &subscription) {
             subscription.cancel();
             subscription.cancel();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Source source;
        auto owner = std::make_unique<QObject>();
        // Its subscription is never ended and has to hear all three lists, which shows that ending
        // one subscription leaves its neighbour alone.
        QObject stays;
        Received ended;
        Received other;
        Subscription subscription = record(source.stream(), owner.get(), ended);
        record(source.stream(), &stays, other);
        source.add({1});
        test::settleEvents();

        // A list already queued when the subscription ends is not delivered either.
        source.add({2});
        c.end(owner, subscription);
        source.add({3});
        test::settleEvents();

        EXPECT_EQ(ended.lists, QList<QList<int>>{{1}});
        EXPECT_EQ(other.lists, (QList<QList<int>>{{1}, {2}, {3}}));
    }
}

TEST(ListStreamSubscription, CancelAfterTheStreamIsGoneIsHarmless)
{
    QObject owner;
    Subscription subscription;
    {
        // The source goes at the end of this scope while the subscription lives on outside it. The
        // later cancel therefore has no stream to reach, just like that of a default-made
        // Subscription.
        Source source;
        Received received;
        subscription = record(source.stream(), &owner, received);
    }
    subscription.cancel();
    Subscription().cancel();
    SUCCEED();
}

TEST(ListStreamSubscription, CancelLetsGoOfTheOwner)
{
    Source source;
    Owner owner;
    // Compared with the count at the start, so connections the owner might have had anyway do not
    // matter.
    const int before = owner.destroyedReceivers();
    for (int i = 0; i < 3; ++i) {
        Received received;
        // Cancelled at once, which is also why `received` may die at the end of each round. An
        // owner that outlives many subscriptions would otherwise gather one leftover connection
        // per round.
        record(source.stream(), &owner, received).cancel();
    }
    EXPECT_EQ(owner.destroyedReceivers(), before);
    EXPECT_FALSE(source.hasSubscribers());
}

// The callback hears true when the number of subscribers goes from 0 to 1 and false when it goes
// from 1 to 0. Steps in between, such as the cancel that leaves one of two, are silent.
TEST(ListStreamActivity, FollowsTheFirstAndTheLastSubscriber)
{
    Source source;
    QList<bool> activity;
    source.onActivityChanged([&activity](bool active) { activity.append(active); });

    auto first = std::make_unique<QObject>();
    QObject second;
    Received a;
    Received b;
    record(source.stream(), first.get(), a);
    Subscription secondSubscription = record(source.stream(), &second, b);
    test::settleEvents();
    EXPECT_EQ(activity, QList<bool>{true});
    EXPECT_TRUE(source.hasSubscribers());

    secondSubscription.cancel();
    test::settleEvents();
    EXPECT_EQ(activity, QList<bool>{true});

    // The last subscription ends here through its owner and not through cancel, and has to be
    // noticed just the same.
    first.reset();
    test::settleEvents();
    EXPECT_EQ(activity, (QList<bool>{true, false}));
    EXPECT_FALSE(source.hasSubscribers());

    QObject third;
    Received c;
    // A subscription cancelled before the event loop turns still reports both changes; they do not
    // cancel each other out.
    record(source.stream(), &third, c).cancel();
    test::settleEvents();
    EXPECT_EQ(activity, (QList<bool>{true, false, true, false}));
}

// Adds two lists after a handler that stops listening on its first: it hears that one alone, and a
// listener beside it hears both.
void expectStoppedAfterTheFirst(Source &source, const int &calls)
{
    QObject other;
    Received received;
    record(source.stream(), &other, received);

    source.add({1});
    source.add({2});
    // Both lists are queued before the first is delivered, so the handler stops listening while
    // {2} is already on its way to it.
    test::settleEvents();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received.lists, (QList<QList<int>>{{1}, {2}}));
}

TEST(ListStreamReentrancy, HandlerCancelsItsOwnSubscription)
{
    Source source;
    QObject owner;
    int calls = 0;
    // Declared ahead of listen so that the handler can capture it. It is assigned before the
    // handler first runs, because listen does not deliver inside itself.
    Subscription self;
    self = source.stream().listen(&owner, [&](const QList<int> &) {
        ++calls;
        self.cancel();
    });
    expectStoppedAfterTheFirst(source, calls);
}

TEST(ListStreamReentrancy, HandlerDestroysItsOwner)
{
    Source source;
    auto owner = std::make_unique<QObject>();
    int calls = 0;
    source.stream().listen(owner.get(), [&](const QList<int> &) {
        ++calls;
        // The owner dies while its own handler is still running, and the delivery has to go on to
        // the other listener.
        owner.reset();
    });
    expectStoppedAfterTheFirst(source, calls);
}

TEST(ListStreamReentrancy, HandlerSubscribesAnother)
{
    Source source;
    QObject owner;
    QObject joinerOwner;
    Received first;
    Received joiner;
    bool joined = false;
    source.stream().listen(&owner, [&](const QList<int> &list) {
        first.lists.append(list);
        if (!joined) {
            // Set before subscribing, so the second list does not subscribe the joiner again and
            // make it record repeats.
            joined = true;
            record(source.stream(), &joinerOwner, joiner);
        }
    });

    source.add({1});
    test::settleEvents();
    source.add({2});
    test::settleEvents();

    EXPECT_EQ(first.lists, (QList<QList<int>>{{1}, {2}}));
    // The joiner came during the delivery of {1}: it gets that list as a replay, once, and {2} in
    // the ordinary way.
    EXPECT_EQ(joiner.lists, (QList<QList<int>>{{1}, {2}}));
}

TEST(FirstList, ReturnsTheFirstListAndLeavesNoSubscriber)
{
    Source source;
    QList<bool> activity;
    source.onActivityChanged([&activity](bool active) { activity.append(active); });
    // Added before anyone listens, so firstList has to get it from the replay.
    source.add({1, 2});

    EXPECT_EQ(test::waitForTask(firstList(source.stream())), (QList<int>{1, 2}));
    EXPECT_FALSE(source.hasSubscribers());
    // The true shows that firstList did subscribe, the false that it had let go by the time its
    // task was done.
    EXPECT_EQ(activity, (QList<bool>{true, false}));
}

TEST(FirstList, WaitsForAListStillToCome)
{
    Source source;
    QTimer::singleShot(10, [source] { source.add({7}); });
    // Comes after the task has its list, so it must not alter the result {7}.
    QTimer::singleShot(20, [source] { source.add({8}); });

    EXPECT_EQ(test::waitForTask(firstList(source.stream())), QList<int>{7});
    EXPECT_FALSE(source.hasSubscribers());
}

TEST(FirstList, RaisesAStreamError)
{
    Source source;
    source.addError(failure("read failed"));

    // The stored error reaches firstList as a replay and leaves the awaited task as an exception
    // of its original type, with its message kept.
    try {
        (void)test::waitForTask(firstList(source.stream()));
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "read failed");
    }
    // The failing path has to unsubscribe as well.
    EXPECT_FALSE(source.hasSubscribers());
}

} // namespace
} // namespace velto
