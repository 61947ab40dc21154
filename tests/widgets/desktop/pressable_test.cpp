/*
 * Checks the behaviour that pressable controls share: tint on hover, ring on keyboard focus,
 * pressing by pointer and keys, and the disabled state. Looks are judged by grabbing a widget or
 * the window and comparing single pixels with the same pixels at rest, so the resting colour has
 * to be read before the state changes. Pointer gestures mostly go through the test pointer; QTest
 * clicks are used where the focus change that a real click may cause matters. The last test stands
 * apart from the fixture because it builds a window for each font.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/filled_button.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/buttons/segment.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/chat/plan_card_box.h"
#include "widgets/panel.h"
#include "widgets/people/friend_pick_row.h"
#include "widgets/pills/category_pill.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PressableTest : public ::testing::Test
{
protected:
    PressableTest()
    {
        setTheme(&m_window, m_theme);
        m_window.resize(200, 100);
        m_button->setGeometry(20, 20, 120, 48);
        m_other->setGeometry(20, 70, 60, 20);
        m_window.show();
        test::settleEvents();
    }

    [[nodiscard]] QColor middleOf(QWidget *widget) const
    {
        // Four rows down lies on the control's face; edgeOf reads row 0 of the same column, where
        // the ring is looked for. The grab paints the widget afresh, so a state change shows
        // without waiting for a repaint.
        return widget->grab().toImage().pixelColor(widget->width() / 2, 4);
    }
    [[nodiscard]] QColor edgeOf(QWidget *widget) const
    {
        return widget->grab().toImage().pixelColor(widget->width() / 2, 0);
    }

    // Declared before the window, so it is destroyed after the window and its buttons.
    AppTheme m_theme = AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang);
    QWidget m_window;
    TextButton *m_button = new TextButton(u"취소"_s, &VeltoColors::inkSoft, &m_window);
    TextButton *m_other = new TextButton(u"다른"_s, &VeltoColors::inkSoft, &m_window);
    test::Pointer m_pointer;
};

TEST_F(PressableTest, HoverTintsItAndLeavingTakesTheTintAway)
{
    const QColor rest = middleOf(m_button);
    m_pointer.hover(m_button);
    EXPECT_TRUE(m_button->isHovered());
    EXPECT_NE(middleOf(m_button), rest);
    m_pointer.leave(m_button);
    EXPECT_FALSE(m_button->isHovered());
    EXPECT_EQ(middleOf(m_button), rest);
}

// A row that fills a rounded card tints only what lies inside the card's corners, on hover and on
// keyboard focus alike.
TEST_F(PressableTest, StatesKeepInsideTheRoundedCardTheControlFills)
{
    m_window.resize(200, 200);
    auto *card = new Panel({.radius = 20}, &m_window);
    card->setGeometry(10, 110, 160, 60);
    auto *row = new TextButton(u"친구"_s, &VeltoColors::inkSoft, card);
    row->setGeometry(card->rect());
    card->show();
    test::settleEvents();
    // Grabs the window and not the row, so the pixel shows the card and what lies behind its
    // corners. Points are in window coordinates.
    const auto pixel = [this](QPoint at) { return m_window.grab().toImage().pixelColor(at); };
    // The card starts at (10, 110) with radius 20, so its corner arc is centred on (30, 130). This
    // point is 18 off both ways, about 25 from that centre, and so outside the rounded shape
    // though inside the row's rectangle.
    const QPoint corner(12, 112);
    const QPoint inside(40, 140);
    const QColor cornerAtRest = pixel(corner);
    const QColor insideAtRest = pixel(inside);

    m_pointer.hover(row);
    EXPECT_NE(pixel(inside), insideAtRest);
    EXPECT_EQ(pixel(corner), cornerAtRest) << "hover past the card's corner";
    // Takes the hover tint off first, so that the change seen below can come from the focus alone.
    m_pointer.leave(row);

    row->setFocus(Qt::TabFocusReason);
    test::settleEvents();
    ASSERT_TRUE(row->showsFocusRing());
    EXPECT_NE(pixel(inside), insideAtRest);
    EXPECT_EQ(pixel(corner), cornerAtRest) << "focus past the card's corner";
}

TEST_F(PressableTest, OnlyFocusFromTheKeyboardShowsTheRing)
{
    const QColor rest = edgeOf(m_button);
    m_button->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(m_button->showsFocusRing());
    EXPECT_EQ(edgeOf(m_button), rest);

    // The focus has to go elsewhere first: Qt ignores setFocus on a widget that already has it,
    // and the new reason would not reach the button.
    m_other->setFocus(Qt::OtherFocusReason);
    m_button->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(m_button->showsFocusRing());
    const QColor ring = edgeOf(m_button);
    const QColor focus = m_theme.velto.secondaryAccent;
    // Compares the hue alone, within 10 degrees, which leaves room for a ring colour that is
    // blended with what lies under it.
    EXPECT_LE(qAbs(ring.hue() - focus.hue()), 10) << "the colour set's focus colour";
    EXPECT_NE(ring, rest);

    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(m_button->showsFocusRing());
}

TEST_F(PressableTest, EnterAndSpacePressIt)
{
    QSignalSpy clicked(m_button, &QAbstractButton::clicked);
    m_button->setFocus(Qt::TabFocusReason);
    // Return and the keypad's Enter are different key codes in Qt, so each is pressed on its own.
    QTest::keyClick(m_button, Qt::Key_Return);
    QTest::keyClick(m_button, Qt::Key_Enter);
    QTest::keyClick(m_button, Qt::Key_Space);
    EXPECT_EQ(clicked.size(), 3);
    QTest::keyClick(m_button, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicked.size(), 3) << "not with a modifier";
}

TEST_F(PressableTest, DisabledItTakesNoPressAndShowsTheArrow)
{
    QSignalSpy clicked(m_button, &QAbstractButton::clicked);
    m_button->setEnabled(false);
    m_pointer.tap(m_button);
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(m_button->cursor().shape(), Qt::ArrowCursor);
    m_button->setEnabled(true);
    EXPECT_EQ(m_button->cursor().shape(), Qt::PointingHandCursor);
    // The same tap now counts, which shows that the zero above came from the disabled state and
    // not from a tap that missed.
    m_pointer.tap(m_button);
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(PressableTest, ADisabledFilledButtonTurnsGreyTheToolkitsWay)
{
    auto *filled = new StadiumButton(u"선택"_s, {}, &m_window);
    filled->setGeometry(20, 20, 100, 40);
    filled->show();
    const QColor enabled = middleOf(filled);
    // An exact match, so the sampled pixel must lie on the plain fill, clear of label and edge.
    EXPECT_EQ(enabled, m_theme.colorScheme.primary);
    filled->setEnabled(false);
    const QColor disabled = middleOf(filled);
    EXPECT_NE(disabled, enabled);
    // Saturation runs from 0 for pure grey to 255, so up to 40 still passes as grey with a slight
    // tint.
    EXPECT_LE(qAbs(disabled.saturation() - 0), 40) << "grey, not the primary colour";
}

TEST_F(PressableTest, EveryPressedControlOfTheToolkitIsReachedAndPressedTheSameWay)
{
    struct Case {
        const char *name;
        // Gives a control without a parent; the loop below puts it in the window and deletes it.
        std::function<Pressable *()> make;
    };
    const Case cases[] = {
        {"text button", [] { return new TextButton(u"취소"_s, &VeltoColors::inkSoft); }},
        {"stadium button", [] { return new StadiumButton(u"선택"_s, {}); }},
        {"icon button", [] { return new IconButton(Icon::check, u"확인"_s); }},
        {"filled button", [] { return new FilledButton(Icon::addPhoto, u"캡처로 등록"_s); }},
        {"category pill", [] { return new CategoryPill(u"일상"_s, QColor(Qt::darkCyan), false, false); }},
        {"segment",
         [] {
             return new Segment({}, {u"mode-photos"_s, Icon::photo, u"사진"_s, u"사진 보기"_s}, false);
         }},
        {"friend pick row", [] { return new FriendPickRow({.name = u"민지"_s, .color = QColor(Qt::darkCyan)}); }},
        {"plan join button", [] { return new PlanJoinButton(true, Qt::darkBlue, Qt::white); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pressable *control = c.make();
        // Setting a parent hides a widget, so show() has to come after this.
        control->setParent(&m_window);
        control->setGeometry(20, 20, 120, 48);
        control->show();
        QSignalSpy clicked(control, &QAbstractButton::clicked);

        // Tab focus leaves out focus by click, which is why the click below must not take the
        // focus from m_other. The arrow-key adjusters differ: they have StrongFocus and do take
        // it.
        EXPECT_EQ(control->focusPolicy(), Qt::TabFocus);
        m_other->setFocus(Qt::TabFocusReason);
        // A click from the window system, which is what would move the focus.
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(clicked.size(), 1);
        EXPECT_TRUE(m_other->hasFocus()) << "a click leaves the focus where it was";

        control->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(control->showsFocusRing());
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_EQ(clicked.size(), 2);

        control->setEnabled(false);
        EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor);
        m_pointer.tap(control);
        // Still 2, one from the mouse and one from Return: the tap on the disabled control adds
        // nothing.
        EXPECT_EQ(clicked.size(), 2);
        // Each control takes the same rectangle, so the old one goes before the next is placed
        // there.
        delete control;
    }
}

TEST(ButtonSize, TheLabelFitsTheSizeTheButtonAsksFor)
{
    for (const AppFont font : AppFont::values()) {
        QWidget window;
        setTheme(&window, AppTheme::light(VeltoThemeChoice::morning, font));
        const std::shared_ptr<const AppTheme> theme = themeOf(&window);
        const QFontMetricsF metrics(theme->font(theme->textTheme.labelLarge));
        for (const QString &label : {u"취소"_s, u"선택"_s, u"이 일정만 삭제"_s, u"나중에"_s}) {
            const TextButton text(label, &VeltoColors::inkSoft, &window);
            // Takes 12 off each side of the hint, and 24 for the stadium button below; what is
            // left must hold the label. A 60 wide hint leaves 60 - 24 = 36 here.
            EXPECT_GE(text.sizeHint().width() - 2 * 12, metrics.horizontalAdvance(label))
                << font.name().toStdString() << " " << label.toStdString();
            const StadiumButton filled(label, {}, &window);
            EXPECT_GE(filled.sizeHint().width() - 2 * 24, metrics.horizontalAdvance(label))
                << font.name().toStdString() << " " << label.toStdString();
        }
    }
}

} // namespace
} // namespace velto
