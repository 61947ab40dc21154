/*
 * Checks that a widget gets the container set on the nearest widget at or above it, and that
 * asking without one throws.
 */
#include "state/container.h"
#include "widgets/frame/state_scope.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velto {
namespace {

TEST(StateScope, WidgetsFindTheGraphOfTheNearestScopeAroundThem)
{
    state::Container outer;
    state::Container inner;
    QWidget window;
    setStateScope(&window, outer);
    auto *page = new QWidget(&window);
    // A nameless widget lies between deep and page, so the lookup has to climb several parents.
    auto *deep = new QWidget(new QWidget(page));
    EXPECT_EQ(&stateOf(deep), &outer);
    EXPECT_EQ(&stateOf(&window), &outer) << "the scope's own host is inside it";

    setStateScope(page, inner);
    EXPECT_EQ(&stateOf(deep), &inner);
}

TEST(StateScope, AWidgetOutsideAnyScopeIsAProgrammingError)
{
    QWidget lonely;
    EXPECT_THROW((void)stateOf(&lonely), std::logic_error);
}

} // namespace
} // namespace velto
