/*
 * Checks when waiting jobs and coroutines run in relation to events posted to Qt's queue. Noters,
 * jobs and coroutines append to one shared log, and the tests compare that log after settleEvents.
 * A repaint is played by an event of low priority, which Qt delivers behind those of normal
 * priority. The tests also cover jobs that are forced to run early and jobs whose context object
 * is destroyed first.
 */
#include "base/pending_events_wait.h"
#include "support/settle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Notes its name in the log when an event reaches it.
class Noter final : public QObject
{
public:
    Noter(QString name, QStringList &log, QObject *then = nullptr) : m_name(std::move(name)), m_log(log), m_then(then)
    {
    }

    bool event(QEvent *event) override
    {
        // Other events go to the base class, so whatever else Qt sends the object stays out of the
        // log.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_log.append(m_name);
        if (m_then != nullptr)
            QCoreApplication::postEvent(m_then, new QEvent(QEvent::User));
        return true;
    }

private:
    QString m_name;
    QStringList &m_log;
    // Posted to in turn, as a repaint posts the report of its frame.
    QObject *m_then;
};

void post(QObject &to, Qt::EventPriority priority)
{
    // The queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(&to, new QEvent(QEvent::User), priority);
}

[[nodiscard]] QCoro::Task<> noteAfterRepaint(QStringList &log)
{
    // A QCoro task starts at once, so the wait begins during the call and only the line after it
    // is put off.
    co_await afterRepaint();
    log.append(u"resumed"_s);
}

[[nodiscard]] QCoro::Task<> noteAfterPendingEvents(QStringList &log)
{
    co_await afterPendingEvents();
    log.append(u"resumed"_s);
}

class PendingEventsWaitTest : public ::testing::Test
{
protected:
    // Declared before the Noters because they keep a reference to it: it is built before them and
    // destroyed after them.
    QStringList m_log;
    Noter m_call{u"call"_s, m_log};
    // Qt asks for a window's repaint with an event at this priority.
    Noter m_repaint{u"repaint"_s, m_log};
    Noter m_frameReport{u"report"_s, m_log};
    Noter m_reportingRepaint{u"repaint"_s, m_log, &m_frameReport};
};

TEST_F(PendingEventsWaitTest, AJobRunsAfterTheEventsPostedBeforeItAndARepaintAskedForAfterIt)
{
    QObject context;
    post(m_call, Qt::NormalEventPriority);
    runAfterPendingEvents(&context, [this] { m_log.append(u"job"_s); });
    // Asked for after the job and still expected before it, so the job cannot simply queue as a
    // normal event.
    post(m_repaint, Qt::LowEventPriority);
    test::settleEvents();
    EXPECT_EQ(m_log, (QStringList{u"call"_s, u"repaint"_s, u"job"_s}));
}

TEST_F(PendingEventsWaitTest, AJobWhoseContextWentFirstNeverRuns)
{
    auto context = std::make_unique<QObject>();
    runAfterPendingEvents(context.get(), [this] { m_log.append(u"job"_s); });
    // The job is still waiting here and has to be dropped along with its context.
    context.reset();
    test::settleEvents();
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(PendingEventsWaitTest, WaitingJobsRunNowAheadOfTheEventsBeforeThem)
{
    QObject context;
    post(m_call, Qt::NormalEventPriority);
    runAfterPendingEvents(&context, [this] { m_log.append(u"job"_s); });
    // Runs the job without turning the event loop, so "call" stays queued although it was posted
    // earlier. Settling afterwards must not run the job a second time.
    runWaitingJobsNow();
    EXPECT_EQ(m_log, QStringList{u"job"_s});
    test::settleEvents();
    EXPECT_EQ(m_log, (QStringList{u"job"_s, u"call"_s})) << "the job once";
}

TEST_F(PendingEventsWaitTest, ACoroutineResumesAfterThePendingEventsAndARepaintAskedForAfterIt)
{
    const QCoro::Task<> waiting = noteAfterPendingEvents(m_log);
    post(m_repaint, Qt::LowEventPriority);
    EXPECT_TRUE(m_log.isEmpty());
    test::settleEvents();
    EXPECT_EQ(m_log, (QStringList{u"repaint"_s, u"resumed"_s}));
}

TEST_F(PendingEventsWaitTest, AJobOrCoroutineAfterARepaintGoesBehindWhatTheRepaintPosts)
{
    QObject context;
    // Both forms must give the same order. The report is posted only while the repaint is being
    // delivered, so waiting for the events known at the start would not be enough to come after
    // it.
    for (const bool coroutine : {false, true}) {
        SCOPED_TRACE(coroutine ? "coroutine" : "job");
        m_log.clear();
        // Lets the coroutine start only in its own round and keeps its task until the log has been
        // checked.
        std::optional<QCoro::Task<>> waiting;
        if (coroutine)
            waiting.emplace(noteAfterRepaint(m_log));
        else
            runAfterRepaint(&context, [this] { m_log.append(u"resumed"_s); });
        post(m_reportingRepaint, Qt::LowEventPriority);
        test::settleEvents();
        EXPECT_EQ(m_log, (QStringList{u"repaint"_s, u"report"_s, u"resumed"_s}));
    }
}

TEST_F(PendingEventsWaitTest, WaitingJobsRunNowWithTheJobsTheyPost)
{
    QObject context;
    runAfterRepaint(&context, [this] { m_log.append(u"job"_s); });
    // The wait after a repaint takes more than one round, so running only the jobs waiting at the
    // start would leave the log empty.
    runWaitingJobsNow();
    EXPECT_EQ(m_log, QStringList{u"job"_s});
}

TEST_F(PendingEventsWaitTest, AJobAfterARepaintWhoseContextWentBetweenItsRoundsNeverRuns)
{
    auto context = std::make_unique<QObject>();
    runAfterRepaint(context.get(), [this] { m_log.append(u"job"_s); });
    // Takes the job through its first round without running it, as the empty log at the end shows.
    // The context then goes while the job waits for the next round.
    QCoreApplication::sendPostedEvents();
    context.reset();
    test::settleEvents();
    EXPECT_TRUE(m_log.isEmpty());
}

} // namespace
} // namespace velto
