#include "capture_screen_fixture.h"
#include "screens/capture/capture_found_title.h"
#include "screens/capture/capture_result_card.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <time.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// A reply of any size leaves the capture tab usable.
namespace velto {
namespace {

using CaptureLargeReply = test::CaptureScreenTest;

// The most processor time the UI thread spent between two ticks of a timer that would tick every
// 10 ms while it lived. Its own time, not the wall clock's, so that a loaded machine, which only
// keeps the thread waiting, does not count as work the program did in one go.
class StillnessGauge
{
public:
    StillnessGauge()
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const std::chrono::nanoseconds now = threadTime();
            m_longest = std::max(m_longest, now - m_since);
            m_since = now;
        });
        m_tick.start(10);
    }

    [[nodiscard]] std::chrono::milliseconds longest() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_longest);
    }

private:
    static std::chrono::nanoseconds threadTime()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    QTimer m_tick;
    std::chrono::nanoseconds m_since = threadTime();
    std::chrono::nanoseconds m_longest{0};
};

TEST_F(CaptureLargeReply, ThreeThousandCandidatesAreReadToTheBoundAndTheRestIsTold)
{
    consent();
    open();
    hold(1);
    QJsonArray events;
    for (int i = 1; i <= 3000; ++i)
        events.append(
            QJsonObject{{u"title"_s, u"회의 %1"_s.arg(i)}, {u"date"_s, u"2025-5-7"_s}, {u"start_time"_s, u"9:00"_s}});
    // Not candidates: neither read nor counted.
    events.append(QJsonObject{{u"title"_s, u"  "_s}});
    queueEvents(events);

    const StillnessGauge gauge;
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-review"_s) && idle(); }));
    settle();
    EXPECT_LT(gauge.longest(), 1500ms) << "the program stayed responsive";

    EXPECT_EQ(find<CaptureFoundTitle>(u"capture-found-title"_s)->text(), u"찾은 일정 50개"_s);
    EXPECT_EQ(m_window->findChildren<CaptureResultCard *>().size(), 50);
    EXPECT_EQ(find<QAbstractButton>(u"capture-save"_s)->text(), u"선택한 50개 담기"_s);
    EXPECT_EQ(messageText(), u"사진 한 장에서 일정은 50개까지만 가져와요. 나머지 2950개는 뺐어요"_s);
}

} // namespace
} // namespace velto
