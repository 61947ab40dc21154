#include "support/gui/awaited.h"
#include "support/settle.h"
#include "widgets/frame/back_keys.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/open_route.h"
#include "widgets/frame/page.h"

#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A page shown in another's place inside a screen, with what may hold the keyboard in it: a field
// and a scroll area, which takes the arrows for itself.
class InPlacePage : public QWidget
{
public:
    InPlacePage()
    {
        auto *tall = new QWidget;
        tall->setMinimumSize(2000, 2000);
        scroll->setWidget(tall);
        scroll->setFocusPolicy(Qt::StrongFocus);
        auto *column = new QVBoxLayout(this);
        column->addWidget(field);
        column->addWidget(scroll);
        setBackAction(this, [this] { ++wentBack; });
    }

    QLineEdit *field = new QLineEdit;
    QScrollArea *scroll = new QScrollArea;
    int wentBack = 0;
};

// A full page holding one.
class PageWithPlace : public Page
{
public:
    PageWithPlace() : Page(u"자리"_s) { (new QVBoxLayout(body()))->addWidget(place); }

    InPlacePage *place = new InPlacePage;
};

// A control that takes every press of the pointer, as a sheet's layer does.
class PressTaker : public QWidget
{
public:
    PressTaker() { setMinimumSize(100, 100); }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
};

// One way back, used from `holder`: a key where the keyboard is, the pointer's button where it is.
struct Way {
    const char *name;
    std::function<void(QWidget &holder)> use;
};

void pressKey(QWidget &holder, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    holder.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&holder, key, modifiers);
    test::settleEvents();
}

const Way kWays[] = {
    {"Escape", [](QWidget &holder) { pressKey(holder, Qt::Key_Escape, Qt::NoModifier); }},
    {"Alt+Left", [](QWidget &holder) { pressKey(holder, Qt::Key_Left, Qt::AltModifier); }},
    {"the pointer's back button",
     [](QWidget &holder) {
         QTest::mouseClick(&holder, Qt::BackButton);
         test::settleEvents();
     }},
};

// Where the keyboard or the pointer is inside the page.
struct Whereabouts {
    const char *name;
    QWidget *(*of)(InPlacePage &place);
};

const Whereabouts kHolders[] = {
    {"the page", [](InPlacePage &place) -> QWidget * { return &place; }},
    {"a field", [](InPlacePage &place) -> QWidget * { return place.field; }},
    {"a scroll area", [](InPlacePage &place) -> QWidget * { return place.scroll; }},
};

class BackKeysTest : public ::testing::Test
{
protected:
    BackKeysTest()
    {
        m_window.resize(400, 600);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    Page *m_first = new Page(u"처음"_s);
    Navigator m_window{m_first};
};

TEST_F(BackKeysTest, APageInAnothersPlaceGoesBackBeforeTheRouteAroundIt)
{
    for (const Way &way : kWays) {
        for (const Whereabouts &holder : kHolders) {
            SCOPED_TRACE(std::string(way.name) + " from " + holder.name);
            QPointer<PageWithPlace> page;
            const test::Awaited<NoResult> shown(pushPage(m_first, [&page] { return page = new PageWithPlace; }));
            test::settleEvents();
            way.use(*holder.of(*page->place));
            EXPECT_EQ(page->place->wentBack, 1);
            EXPECT_EQ(m_window.depth(), 2) << "the page around stays";

            // Gone from its place, the route around it goes back.
            delete page->place;
            way.use(*page);
            EXPECT_EQ(m_window.depth(), 1);
            EXPECT_TRUE(shown.hasEnded());
        }
    }
}

TEST_F(BackKeysTest, APageInAnothersPlaceOnAFirstPageGoesBack)
{
    auto *place = new InPlacePage;
    (new QVBoxLayout(m_first->body()))->addWidget(place);
    test::settleEvents();
    int expected = 0;
    for (const Way &way : kWays) {
        for (const Whereabouts &holder : kHolders) {
            SCOPED_TRACE(std::string(way.name) + " from " + holder.name);
            way.use(*holder.of(*place));
            EXPECT_EQ(place->wentBack, ++expected);
        }
    }
}

TEST_F(BackKeysTest, ThePointersBackButtonGoesBackOverAControlThatTakesEveryPress)
{
    QPointer<PressTaker> taker;
    const test::Awaited<NoResult> shown(pushPage(m_first, [&taker] {
        auto *page = new Page(u"누름"_s);
        (new QVBoxLayout(page->body()))->addWidget(taker = new PressTaker);
        return page;
    }));
    test::settleEvents();
    QTest::mouseClick(taker, Qt::BackButton);
    test::settleEvents();
    EXPECT_EQ(m_window.depth(), 1);
}

// A dialog over the window is no place inside it: its keys and presses stay with it.
TEST_F(BackKeysTest, NothingGoesBackUnderAWindowOverIt)
{
    const test::Awaited<NoResult> shown(pushPage(m_first, [] { return new PageWithPlace; }));
    test::settleEvents();
    QDialog dialog(&m_window);
    auto *field = new QLineEdit;
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const Way &way : {kWays[1], kWays[2]}) {
        SCOPED_TRACE(way.name);
        way.use(*field);
        EXPECT_EQ(m_window.depth(), 2);
        EXPECT_TRUE(dialog.isVisible());
    }
}

} // namespace
} // namespace velto
