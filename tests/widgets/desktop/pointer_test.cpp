/*
 * Checks the synthetic pointer that stands in for a mouse in widget tests. A child widget in a
 * shown window notes the events it receives, and each test sends a gesture through the pointer and
 * then reads the notes back. Times and screen positions are compared as differences between notes,
 * so no test depends on where the clock starts or where the window stands.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Notes every mouse and wheel event it gets, with its time and where it was on the screen.
class Recorder : public QWidget
{
public:
    struct Seen {
        QEvent::Type type;
        unsigned long time;
        QPoint global;
    };

    explicit Recorder(QWidget *parent) : QWidget(parent) {}

    std::vector<Seen> seen;
    std::vector<int> wheel;

protected:
    void mousePressEvent(QMouseEvent *event) override { note(event); }
    void mouseMoveEvent(QMouseEvent *event) override { note(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { note(event); }
    void wheelEvent(QWheelEvent *event) override { wheel.push_back(event->angleDelta().y()); }

private:
    // Keeps the screen position and not the local one, because the local one changes when the
    // widget moves under a still pointer.
    void note(QMouseEvent *event)
    {
        seen.push_back(
            {event->type(), static_cast<unsigned long>(event->timestamp()), event->globalPosition().toPoint()});
    }
};

class PointerTest : public ::testing::Test
{
protected:
    PointerTest()
    {
        m_window.resize(300, 300);
        m_recorder->setGeometry(50, 50, 200, 200);
        m_window.show();
        test::settleEvents();
    }

    QWidget m_window;
    // The window must be declared before this, since it is the parent passed here and it deletes
    // the recorder.
    Recorder *m_recorder = new Recorder(&m_window);
    test::Pointer m_pointer;
};

TEST_F(PointerTest, ATapGoesToTheInnermostWidgetUnderIt)
{
    auto *button = new QPushButton(u"눌러"_s, m_recorder);
    button->setGeometry(10, 10, 80, 30);
    button->show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // Positions are local to the recorder: (20, 20) falls in the button's 10..89 by 10..39 box,
    // while (150, 150) below falls outside it.
    m_pointer.tap(m_recorder, QPoint(20, 20));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(m_recorder->seen.empty()) << "the button took it";
    m_pointer.tap(m_recorder, QPoint(150, 150));
    EXPECT_EQ(m_recorder->seen.size(), 2U) << "beside the button: press and release";
}

TEST_F(PointerTest, ADragHasExactTimesAndKeepsItsScreenPlaceWhenTheWidgetMoves)
{
    m_pointer.press(m_recorder, QPoint(10, 10));
    m_recorder->move(m_recorder->pos() + QPoint(0, 40)); // a sheet following the pointer
    m_pointer.moveTo(QPoint(10, 60), 30ms);
    m_pointer.release(10ms);
    ASSERT_EQ(m_recorder->seen.size(), 3U);
    EXPECT_EQ(m_recorder->seen[1].time - m_recorder->seen[0].time, 30U);
    EXPECT_EQ(m_recorder->seen[2].time - m_recorder->seen[1].time, 10U);
    // The widget moved 40 down after the press, yet the screen distance is 60 - 10 = 50 and not
    // 90: moveTo counts from where the widget stood at the press.
    EXPECT_EQ(m_recorder->seen[1].global - m_recorder->seen[0].global, QPoint(0, 50));

    m_recorder->seen.clear();
    m_pointer.drag(m_recorder, QPoint(0, 0), QPoint(0, 100), 100ms, 4);
    ASSERT_EQ(m_recorder->seen.size(), 6U) << "press, four moves, release";
    // Index 4 is the last of the four moves, so the moves alone fill the 100 ms and the release at
    // index 5 comes after them.
    EXPECT_EQ(m_recorder->seen[4].time - m_recorder->seen[0].time, 100U);
    EXPECT_EQ(m_recorder->seen[4].global - m_recorder->seen[0].global, QPoint(0, 100));
}

TEST_F(PointerTest, ALongPressHoldsWhileTheGivenClockMoves)
{
    std::chrono::milliseconds waited{0};
    // Runs between press and release. The spans are added up, so the hold may be passed on in one
    // step or several.
    m_pointer.longPress(m_recorder, 600ms, [&](std::chrono::milliseconds span) {
        EXPECT_EQ(m_recorder->seen.size(), 1U) << "pressed, not yet released";
        waited += span;
    });
    EXPECT_EQ(waited, 600ms);
    ASSERT_EQ(m_recorder->seen.size(), 2U);
    EXPECT_EQ(m_recorder->seen[1].time - m_recorder->seen[0].time, 600U);
}

TEST_F(PointerTest, EachWheelNotchIsOneHundredTwentyEighthsOfADegree)
{
    m_pointer.turnWheel(m_recorder, 1);
    m_pointer.turnWheel(m_recorder, -3);
    // Three notches back arrive as one event of 3 * -120 = -360, not as three events.
    EXPECT_EQ(m_recorder->wheel, (std::vector<int>{120, -360}));
}

} // namespace
} // namespace velto
