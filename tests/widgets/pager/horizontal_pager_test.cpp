/*
 * Checks a pager that builds its pages on demand through a function and keeps only the shown page
 * and its direct neighbours. Pages turn by drag, arrow key, wheel or setCurrentIndex, and the
 * tests compare the index, the pages that exist and their positions. The fixture counts the pages
 * built and the clicks on their buttons, which shows whether a page was kept or made anew and
 * whether a drag was taken for a click. Motion is reduced except in the last test, so a turn is
 * finished as soon as events have settled.
 */
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "widgets/buttons/text_button.h"
#include "widgets/pager/horizontal_pager.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// A page that is a button filling it, so that presses land on a child of the page.
class PagerTest : public ::testing::Test
{
protected:
    // For tests that need the neighbours too: these are built only once the pager has been shown
    // and events have run.
    void open(int count, int index)
    {
        build(count, index);
        m_pager->show();
        test::settleEvents();
    }

    // The pager, sized but not shown yet.
    void build(int count, int index)
    {
        // The pager calls this for each page it needs, so m_built grows with every page made,
        // including one made again after it was dropped. Assigning the new pager destroys the one
        // a test had before.
        m_pager = std::make_unique<HorizontalPager>(count, index, [this](int at) {
            ++m_built;
            auto *page = new QWidget;
            page->setObjectName(u"page-%1"_s.arg(at));
            auto *box = new QVBoxLayout(page);
            auto *button = new TextButton(u"page %1"_s.arg(at), &AppColorScheme::onSurface);
            button->setObjectName(u"button-%1"_s.arg(at));
            // With the page as context the connection ends when the pager drops that page.
            QObject::connect(button, &QAbstractButton::clicked, page, [this, at] { m_clicked.push_back(at); });
            box->addWidget(button, 1);
            return page;
        });
        m_pager->resize(400, 300);
    }

    // Asks for every index up to count(); page() gives nullptr where no page exists at the moment.
    [[nodiscard]] std::vector<int> builtIndexes() const
    {
        std::vector<int> indexes;
        for (int index = 0; index < m_pager->count(); ++index) {
            if (m_pager->page(index) != nullptr)
                indexes.push_back(index);
        }
        return indexes;
    }

    // The page must exist: the result of page() is used unchecked, so ask only for the shown page
    // or a built neighbour.
    [[nodiscard]] QWidget *button(int index) const
    {
        return m_pager->page(index)->findChild<QWidget *>(u"button-%1"_s.arg(index));
    }

    // A slow sideways drag over the shown page's button, by `dx` pixels.
    void dragBy(int dx, int dy = 0)
    {
        // Looked up anew for each drag, since after a turn another page's button lies under the
        // pointer. A negative dx pulls the next page in, a positive one the page before.
        QWidget *under = button(m_pager->currentIndex());
        const QPoint from = under->rect().center();
        m_pointer.drag(under, from, from + QPoint(dx, dy), 600ms, 12);
        test::settleEvents();
    }

    test::ReducedMotion m_reducedMotion;
    test::Pointer m_pointer;
    int m_built = 0;
    std::vector<int> m_clicked;
    // Declared last and so destroyed first, while the counters and lists its page function and
    // buttons write to through `this` still exist.
    std::unique_ptr<HorizontalPager> m_pager;
};

TEST_F(PagerTest, OnlyTheShownPageAndItsNeighboursExist)
{
    open(1000, 500);
    EXPECT_EQ(builtIndexes(), (std::vector<int>{499, 500, 501}));
    EXPECT_EQ(m_built, 3);

    // Pages 500 and 501 are kept, 499 is dropped and 502 is made, which takes the count from 3 to
    // 4.
    m_pager->setCurrentIndex(501);
    EXPECT_EQ(builtIndexes(), (std::vector<int>{500, 501, 502}));
    EXPECT_EQ(m_built, 4) << "one page is new";

    // A jump this far shares no page with the old place, so all three are replaced.
    m_pager->setCurrentIndex(10);
    EXPECT_EQ(builtIndexes(), (std::vector<int>{9, 10, 11}));

    m_pager->setCurrentIndex(0);
    EXPECT_EQ(builtIndexes(), (std::vector<int>{0, 1})) << "nothing before the first page";
    EXPECT_EQ(m_pager->page(0)->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(m_pager->page(1)->geometry(), QRect(400, 0, 400, 300));
}

TEST_F(PagerTest, TheNeighboursWaitForTheFirstFrameUnlessAPageTurnsBefore)
{
    build(5, 2);
    EXPECT_EQ(builtIndexes(), (std::vector<int>{2})) << "nothing drawn yet";
    m_pager->show();
    test::settleEvents();
    EXPECT_EQ(builtIndexes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_pager->page(1)->geometry(), QRect(-400, 0, 400, 300));
    EXPECT_EQ(m_pager->page(3)->geometry(), QRect(400, 0, 400, 300));

    build(5, 2);
    // Sent straight to a pager that was never shown. The turn cannot wait for a first frame, so it
    // must build both neighbours itself and give them their places.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(m_pager.get(), &right);
    EXPECT_EQ(m_pager->currentIndex(), 3);
    EXPECT_EQ(builtIndexes(), (std::vector<int>{2, 3, 4})) << "a turn before the first frame";
    EXPECT_EQ(m_pager->page(4)->geometry(), QRect(400, 0, 400, 300));
}

TEST_F(PagerTest, ADragPastAQuarterTurnsOnePageAndLessSpringsBack)
{
    open(5, 2);
    QSignalSpy turned(m_pager.get(), &HorizontalPager::currentIndexChanged);

    struct Case {
        int dx;
        int index;
    };
    // From page 2: 90 px (under a quarter of 400) springs back; 110 px turns.
    for (const Case &drag : {Case{-90, 2}, Case{-110, 3}, Case{110, 2}, Case{90, 2}, Case{150, 1}}) {
        // Each drag starts from where the last one ended: 2 stays, 3, 2, stays, 1. A quarter of
        // the width is 100 pixels, so 90 falls short in either direction.
        dragBy(drag.dx);
        EXPECT_EQ(m_pager->currentIndex(), drag.index) << drag.dx;
        EXPECT_EQ(m_pager->currentPage()->x(), 0) << "at rest after " << drag.dx;
    }
    // The drags of -110, 110 and 150 turn a page; the two that spring back emit nothing.
    EXPECT_EQ(turned.size(), 3);
    EXPECT_TRUE(m_clicked.empty()) << "a drag is no click on the button it started on";
}

TEST_F(PagerTest, TheEndsHoldTheirPage)
{
    open(3, 0);
    // Half the width, far more than a turn needs, but there is no page before the first.
    dragBy(200);
    EXPECT_EQ(m_pager->currentIndex(), 0);
    m_pager->setCurrentIndex(2);
    dragBy(-200);
    EXPECT_EQ(m_pager->currentIndex(), 2);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(m_pager.get(), &right);
    EXPECT_EQ(m_pager->currentIndex(), 2);
    // Indexes outside the pages are ignored and not moved to the nearest end: otherwise -1 would
    // have led to page 0.
    m_pager->setCurrentIndex(3);
    m_pager->setCurrentIndex(-1);
    EXPECT_EQ(m_pager->currentIndex(), 2) << "outside the pages";
}

TEST_F(PagerTest, AVerticalDragIsLeftToTheWidgetsAround)
{
    open(5, 2);
    QWidget *under = button(2);
    const QPoint from = under->rect().center();
    m_pointer.press(under, from);
    // Forty pixels down against eight across mark the drag as vertical. The 60 pixels sideways
    // that follow must not win it back for the pager.
    m_pointer.moveTo(from + QPoint(8, 40), 100ms);
    m_pointer.moveTo(from + QPoint(60, 80), 100ms);
    EXPECT_EQ(m_pager->currentPage()->x(), 0) << "the page does not follow";
    m_pointer.release(10ms);
    EXPECT_EQ(m_pager->currentIndex(), 2);
}

TEST_F(PagerTest, ATapStillReachesThePage)
{
    open(5, 2);
    // The counterpart to the drags: without sideways movement the press belongs to the button,
    // which reports exactly one click.
    m_pointer.tap(button(2));
    EXPECT_EQ(m_clicked, std::vector<int>{2});
    EXPECT_EQ(m_pager->currentIndex(), 2);
}

TEST_F(PagerTest, ArrowKeysAndTheWheelTurnPages)
{
    open(5, 2);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(m_pager.get(), &left);
    EXPECT_EQ(m_pager->currentIndex(), 1);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(m_pager.get(), &right);
    EXPECT_EQ(m_pager->currentIndex(), 2);

    // Sent to the pager itself: Qt passes a wheel event a test makes to nobody but its receiver.
    const auto turn = [this] {
        // An angle delta of -120 is one notch of an ordinary mouse wheel, turned towards the user.
        QWheelEvent wheel(QPointF(10, 10), m_pager->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pager.get(), &wheel);
        // Tells whether the pager took the event; one it does not accept is left for a widget
        // around it.
        return wheel.isAccepted();
    };
    EXPECT_TRUE(turn());
    EXPECT_EQ(m_pager->currentIndex(), 3) << "towards the user is the next page";

    m_pager->setWheelTurnsPages(false);
    EXPECT_FALSE(turn()) << "left to a scroll area around";
    EXPECT_EQ(m_pager->currentIndex(), 3);
}

TEST_F(PagerTest, ANeighbourSlidesInWithMotion)
{
    // Lifts the fixture's setting for this test, before the pager is made.
    setReducedMotion(false);
    open(5, 2);
    m_pager->setCurrentIndex(3);
    // No events have run since the call, so the slide is still under way and the new page stands
    // right of its place.
    EXPECT_TRUE(m_pager->isSliding());
    EXPECT_GT(m_pager->currentPage()->x(), 0) << "the next page comes in from the right";
    // Runs the event loop until the slide is over, for two seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pager->isSliding(); }, 2000));
    EXPECT_EQ(m_pager->currentPage()->x(), 0);
    // Puts back what the fixture's member had set before that member is destroyed. Only EXPECT
    // checks stand above, which do not leave the test, so this line is reached even when one
    // fails.
    setReducedMotion(true);
}

} // namespace
} // namespace velto
