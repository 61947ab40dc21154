#include "base/task_launcher.h"
#include "providers/shell/tour_providers.h"
#include "screens/shell/tour_overlay.h"
#include "support/gui/animation_clock.h"
#include "support/gui/screen_fixture.h"
#include "support/memory_tour_prefs.h"
#include "widgets/buttons/text_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/page_top_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_anchor.h"
#include "widgets/tour/tour_card.h"
#include "widgets/tour/tour_geometry.h"
#include "widgets/tour/tour_scope.h"
#include "widgets/tour/tour_scrim.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The friends tour over a page of three controls, the list far down a scroll pane, with the
// overlay over the whole page as the home shell stacks it over itself.
class TourOverlayTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeContainer({state::overrideWith(tourPrefsProvider,
                                           [this](state::Ref &) -> std::shared_ptr<TourPrefs> { return m_prefs; })});
        auto *page = m_screen = new Page(u"친구"_s);
        m_code = new TextButton(u"코드"_s, &AppColorScheme::primary);
        page->topBar()->addAction(new TourAnchor(u"friends.code"_s, m_code));
        m_pane = new ScrollPane(ScrollPane::Height::room);
        auto *add = new QWidget;
        add->setFixedHeight(60);
        m_pane->column()->addWidget(new TourAnchor(u"friends.add"_s, add));
        m_pane->column()->addSpacing(2000);
        auto *list = new QWidget;
        list->setFixedHeight(100);
        m_pane->column()->addWidget(m_list = new TourAnchor(u"friends.list"_s, list));
        m_pane->column()->addSpacing(2000);
        auto *box = new QVBoxLayout(page->body());
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(m_pane);
        setTourScope(page, container().read(tourRegistryProvider));
        show(page, kWideWindow);
        m_overlay = new TourOverlay(container(), page);
        m_overlay->setGeometry(page->rect());
        settle();
    }

    [[nodiscard]] TourController &controller() const { return container().notifier(tourControllerProvider); }
    [[nodiscard]] TourState tour() const { return container().read(tourControllerProvider); }

    void startTour()
    {
        launchTask(controller().maybeStart(u"friends"_s));
        settle();
    }
    void press(int key, bool repeat = false)
    {
        // As the window system does: to the focus widget, else to the window.
        QWidget *target = QApplication::focusWidget();
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(target != nullptr ? target : m_window.get(), &event);
        settle();
    }
    [[nodiscard]] QRectF boxOf(const QWidget *widget) const
    {
        return {QPointF(m_overlay->mapFromGlobal(widget->mapToGlobal(QPoint()))), QSizeF(widget->size())};
    }
    [[nodiscard]] QString cardText(const QString &key) const
    {
        return test::findByKey<TextView>(m_overlay, key)->text();
    }

    std::shared_ptr<test::MemoryTourPrefs> m_prefs = std::make_shared<test::MemoryTourPrefs>();
    Page *m_screen = nullptr;
    TextButton *m_code = nullptr;
    ScrollPane *m_pane = nullptr;
    TourAnchor *m_list = nullptr;
    TourOverlay *m_overlay = nullptr;
};

TEST_F(TourOverlayTest, WithoutATourItIsHiddenAndTakesNothing)
{
    EXPECT_TRUE(m_overlay->isHidden());
    EXPECT_EQ(m_window->childAt(m_code->mapTo(m_window.get(), QPoint(4, 4))), m_code);
}

TEST_F(TourOverlayTest, TheHoleAndTheCardFollowTheStepsAndTheCardSaysWhereTheTourIs)
{
    startTour();
    ASSERT_TRUE(m_overlay->isVisible());
    EXPECT_TRUE(m_overlay->hasFocus()) << "the keys go to the tour";
    const QRectF code = tourGeometry::hole(boxOf(m_code), QSizeF(m_overlay->size()));
    EXPECT_EQ(m_overlay->target(), code);
    EXPECT_EQ(m_overlay->scrim()->hole(), code);
    EXPECT_EQ(m_overlay->scrim()->shownHole(), code) << "the first hole of a tour does not glide";
    EXPECT_EQ(cardText(u"tour-progress"_s), u"1 / 3"_s);
    EXPECT_EQ(cardText(u"tour-title"_s), u"내 친구 코드"_s);
    EXPECT_EQ(cardText(u"tour-body"_s), u"이 코드를 친구에게 알려 주면 친구가 나를 추가할 수 있어요."_s);
    EXPECT_FALSE(find(u"tour-back"_s)->isVisibleTo(m_overlay)) << "no way back from the first step";
    EXPECT_FALSE(find(u"tour-new-badge"_s)->isVisibleTo(m_overlay));
    EXPECT_TRUE(find(u"tour-howto"_s)->isVisibleTo(m_overlay));
    const QRect card = m_overlay->card()->geometry();
    EXPECT_EQ(card.width(), 340);
    EXPECT_EQ(card.top(), qRound(code.bottom() + tourGeometry::cardGap)) << "below the hole";

    press(Qt::Key_Right);
    EXPECT_EQ(cardText(u"tour-progress"_s), u"2 / 3"_s);
    EXPECT_TRUE(find(u"tour-back"_s)->isVisibleTo(m_overlay));
    press(Qt::Key_Right);
    EXPECT_EQ(test::findByKey<QAbstractButton>(m_overlay, u"tour-next"_s)->text(), u"알겠어요"_s);
}

TEST_F(TourOverlayTest, AControlFarDownIsScrolledTo35PercentBeforeItIsCutOut)
{
    QScrollBar *bar = m_pane->verticalScrollBar();
    const int listStart = m_list->mapTo(m_pane->viewport(), QPoint()).y();
    startTour();
    controller().next();
    controller().next();
    settle();
    const int expected =
        tourGeometry::revealScrollValue(listStart, m_list->height(), m_pane->viewport()->height(), bar->maximum());
    ASSERT_GT(expected, 0);
    EXPECT_EQ(bar->value(), expected);
    const QRectF list = boxOf(m_list);
    EXPECT_NEAR(list.top() - boxOf(m_pane->viewport()).top(), 0.35 * (m_pane->viewport()->height() - m_list->height()),
                1);
    EXPECT_EQ(m_overlay->target(), tourGeometry::hole(list, QSizeF(m_overlay->size())));
}

TEST_F(TourOverlayTest, TheHoleGlidesToTheNextControlOnceItsScrollIsDone)
{
    setReducedMotion(false);
    test::AnimationClock clock;
    startTour();
    const QRectF code = *m_overlay->target();
    controller().next();
    settle();
    const QRectF add = *m_overlay->target();
    ASSERT_NE(add, code);
    clock.advance(std::chrono::milliseconds(112));
    const QRectF midway = m_overlay->scrim()->shownHole();
    EXPECT_NE(midway, code);
    EXPECT_NE(midway, add);
    // Eased out: well past half the way after 40 % of the time.
    EXPECT_GT(std::abs(midway.top() - code.top()), 0.5 * std::abs(add.top() - code.top()));
    clock.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(m_overlay->scrim()->shownHole(), add);

    controller().next();
    settle();
    clock.advance(std::chrono::milliseconds(160));
    settle();
    EXPECT_EQ(m_overlay->target(), add) << "the list is measured once its scroll has ended";
    clock.advance(std::chrono::milliseconds(160));
    settle();
    EXPECT_EQ(m_overlay->target(), tourGeometry::hole(boxOf(m_list), QSizeF(m_overlay->size())));
}

TEST_F(TourOverlayTest, KeysMoveTheTourOnKeyDownOnlyOneStepPerPress)
{
    startTour();
    const struct {
        int key;
        bool repeat;
        int index;
    } presses[] = {
        {Qt::Key_Left, false, 0},   {Qt::Key_Right, false, 1}, {Qt::Key_Right, true, 1},  {Qt::Key_Left, false, 0},
        {Qt::Key_Return, false, 1}, {Qt::Key_Enter, true, 1},  {Qt::Key_Enter, false, 2}, {Qt::Key_A, false, 2},
    };
    for (const auto &p : presses) {
        press(p.key, p.repeat);
        EXPECT_EQ(tour().index, p.index) << p.key << (p.repeat ? " held" : "");
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_overlay, &release);
    EXPECT_TRUE(tour().active()) << "a key going up does nothing";
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(m_overlay, &other);
    EXPECT_FALSE(other.isAccepted()) << "other keys pass on";

    press(Qt::Key_Return);
    EXPECT_FALSE(tour().active()) << "Enter on the last step ends the tour";
    EXPECT_EQ(m_prefs->stored.value(u"local"_s), tourStepIds(tourStepsOf(u"friends")));
    EXPECT_TRUE(m_overlay->isHidden());
}

TEST_F(TourOverlayTest, EscapeEndsTheTourOnAnyStepAndMarksItSeen)
{
    startTour();
    press(Qt::Key_Right);
    press(Qt::Key_Escape);
    EXPECT_FALSE(tour().active());
    EXPECT_EQ(m_prefs->stored.value(u"local"_s), tourStepIds(tourStepsOf(u"friends")));
}

TEST_F(TourOverlayTest, WhenATourEndsTheKeysGoBackToTheScreen)
{
    const auto focusIsOnTheScreen = [this] {
        QWidget *focused = QApplication::focusWidget();
        return focused == nullptr ||
               (focused->isVisible() && focused != m_overlay && !m_overlay->isAncestorOf(focused));
    };
    m_code->clearFocus();
    m_code->setFocus(Qt::TabFocusReason);
    startTour();
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), m_code) << "the control that had the focus has it again";
    EXPECT_TRUE(showsFocusRing(*m_code)) << "with its ring, as the keyboard had put it there";

    // Nothing focused before the first tour and, after it, a second one: the keys must not stay
    // with the hidden overlay or its card, nor go to the first control as if Tab had been pressed.
    m_code->clearFocus();
    for (const int end : {Qt::Key_Escape, Qt::Key_Return}) {
        launchTask(controller().replay(u"friends"_s));
        startTour();
        ASSERT_TRUE(tour().active());
        while (tour().active())
            press(end);
        EXPECT_EQ(QApplication::focusWidget(), m_screen) << "the page's own place";
    }
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "Tab reaches the screen's controls";
    EXPECT_TRUE(focusIsOnTheScreen()) << QApplication::focusWidget();
}

TEST_F(TourOverlayTest, ClicksAndWheelTurnsNeverReachTheScreenAlsoInsideTheHole)
{
    QSignalSpy clicked(m_code, &QAbstractButton::clicked);
    startTour();
    const QPoint inHole = m_code->mapTo(m_window.get(), m_code->rect().center());
    m_pointer.tap(m_window.get(), inHole);
    settle();
    EXPECT_EQ(clicked.count(), 0);
    const int scrolled = m_pane->verticalScrollBar()->value();
    m_pointer.turnWheel(m_window.get(), -3, m_pane->mapTo(m_window.get(), m_pane->rect().center()));
    settle();
    EXPECT_EQ(m_pane->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(tour().active());

    tap(u"tour-next"_s);
    EXPECT_EQ(tour().index, 1) << "the card's own buttons work";
    tap(u"tour-back"_s);
    EXPECT_EQ(tour().index, 0);
    tap(u"tour-skip"_s);
    EXPECT_FALSE(tour().active());
    m_pointer.tap(m_window.get(), inHole);
    settle();
    EXPECT_EQ(clicked.count(), 1) << "after the tour the screen takes clicks again";
}

TEST_F(TourOverlayTest, AStepWhoseControlIsGoneIsLeftOut)
{
    startTour();
    delete m_list;
    m_list = nullptr;
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(cardText(u"tour-progress"_s), u"2 / 2"_s) << "the list's step was dropped";
    EXPECT_EQ(cardText(u"tour-title"_s), u"친구 코드로 추가"_s);
    press(Qt::Key_Right);
    EXPECT_FALSE(tour().active());
    EXPECT_EQ(m_prefs->stored.value(u"local"_s), (QStringList{u"friends.code"_s, u"friends.add"_s}))
        << "the dropped step stays unseen";
}

TEST_F(TourOverlayTest, ATourOfNewStepsShowsTheBadge)
{
    m_prefs->stored[u"local"_s] = {u"friends.code"_s};
    startTour();
    EXPECT_TRUE(find(u"tour-new-badge"_s)->isVisibleTo(m_overlay));
    EXPECT_EQ(cardText(u"tour-progress"_s), u"1 / 2"_s);
}

} // namespace
} // namespace velto
