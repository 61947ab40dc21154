/*
 * Checks which object the tour registry returns for an id as anchors and marked controls are
 * shown, hidden, renamed, deleted or moved to another scope. The fixture ties a registry to a
 * shown window; put() adds a view there and target() asks the registry. Showing and hiding are
 * followed by settleEvents() before the lookup, while renaming, deleting and setting a scope are
 * expected to take effect at once.
 */
#include "models/tour_registry.h"
#include "support/settle.h"
#include "widgets/tour/tour_anchor.h"
#include "widgets/tour/tour_mark.h"
#include "widgets/tour/tour_scope.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A window holding a tour scope, and views put into it.
class TourMarkTest : public ::testing::Test
{
protected:
    TourMarkTest()
    {
        setTourScope(m_window.get(), m_registry);
        m_box = new QVBoxLayout(m_window.get());
        m_window->resize(300, 300);
        m_window->show();
        test::settleEvents();
    }

    // The layout gives the widget to the window, which deletes it unless the test does so first. A
    // child added to a window already on screen stays hidden until shown, hence the explicit
    // show().
    template <typename W>
    W *put(W *widget)
    {
        m_box->addWidget(widget);
        widget->show();
        test::settleEvents();
        return widget;
    }

    [[nodiscard]] QObject *target(const QString &id) const { return m_registry->contextOf(id); }

    // Declared before the window so that it is destroyed after it: views torn down with the window
    // still have a living registry.
    std::shared_ptr<TourRegistry> m_registry = std::make_shared<TourRegistry>();
    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();
    QVBoxLayout *m_box;
};

TEST_F(TourMarkTest, AnAnchorIsATargetWhileItsControlIsShown)
{
    auto *control = new QWidget;
    auto *anchor = put(new TourAnchor(u"friends.add"_s, control));
    EXPECT_EQ(target(u"friends.add"_s), anchor);
    control->hide();
    test::settleEvents();
    EXPECT_EQ(target(u"friends.add"_s), nullptr) << "hidden with its control";
    control->show();
    test::settleEvents();
    EXPECT_EQ(target(u"friends.add"_s), anchor);
    delete anchor;
    EXPECT_EQ(target(u"friends.add"_s), nullptr);
}

// The earlier anchor must stay known while it is outranked, as the id falls back to it without
// being shown again.
TEST_F(TourMarkTest, TheAnchorShownLastWinsUntilItGoes)
{
    auto *first = put(new TourAnchor(u"social.list"_s, new QWidget));
    auto *second = put(new TourAnchor(u"social.list"_s, new QWidget));
    EXPECT_EQ(target(u"social.list"_s), second);
    delete second;
    EXPECT_EQ(target(u"social.list"_s), first);
}

TEST_F(TourMarkTest, AMarkedControlIsFoundUnderItsOwnKeyAndFollowsItsChange)
{
    auto *wide = new QWidget;
    wide->setObjectName(u"calendar.new"_s);
    TourMark::on(wide);
    auto *floating = new QWidget;
    floating->setObjectName(u"calendar-new-floating"_s);
    TourMark::on(floating);
    put(wide);
    put(floating);
    EXPECT_EQ(target(u"calendar.new"_s), wide);

    // The wide control gives up the key before the floating one takes it, so two controls never
    // share it here.
    wide->setObjectName(u"calendar-new-wide"_s);
    floating->setObjectName(u"calendar.new"_s);
    EXPECT_EQ(target(u"calendar.new"_s), floating);
    EXPECT_EQ(target(u"calendar-new-wide"_s), wide);
    floating->hide();
    test::settleEvents();
    EXPECT_EQ(target(u"calendar.new"_s), nullptr) << "a hidden control is no target";
}

TEST_F(TourMarkTest, OutsideAScopeNothingRegisters)
{
    QWidget elsewhere;
    auto *anchor = new TourAnchor(u"friends.code"_s, new QWidget, &elsewhere);
    elsewhere.show();
    test::settleEvents();
    EXPECT_EQ(target(u"friends.code"_s), nullptr);
    // Shows that the anchor is on screen, so the empty lookup comes from the missing scope and not
    // from a hidden anchor.
    EXPECT_TRUE(anchor->isVisible());
}

TEST_F(TourMarkTest, AScopeSetAroundViewsAlreadyShownTakesThemIn)
{
    QWidget elsewhere;
    auto *anchor = new TourAnchor(u"friends.code"_s, new QWidget, &elsewhere);
    elsewhere.show();
    test::settleEvents();
    auto registry = std::make_shared<TourRegistry>();
    setTourScope(&elsewhere, registry);
    EXPECT_EQ(registry->contextOf(u"friends.code"_s), anchor);
    // A second call replaces the scope: the anchor has to leave the old registry as well as enter
    // the new one.
    setTourScope(&elsewhere, m_registry);
    EXPECT_EQ(registry->contextOf(u"friends.code"_s), nullptr) << "out of the scope it left";
    EXPECT_EQ(target(u"friends.code"_s), anchor);
}

} // namespace
} // namespace velto
