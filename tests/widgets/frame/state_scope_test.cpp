#include "state/container.h"
#include "widgets/frame/state_scope.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace velto {
namespace {

TEST(StateScopeTest, WidgetsFindTheGraphOfTheNearestScopeAroundThem)
{
    state::Container outer;
    state::Container inner;
    QWidget window;
    new StateScope(outer, &window);
    auto *page = new QWidget(&window);
    auto *deep = new QWidget(new QWidget(page));
    EXPECT_EQ(&StateScope::of(deep), &outer);
    EXPECT_EQ(&StateScope::of(&window), &outer) << "the scope's own host is inside it";

    new StateScope(inner, page);
    EXPECT_EQ(&StateScope::of(deep), &inner);
}

TEST(StateScopeTest, AWidgetOutsideAnyScopeIsAProgrammingError)
{
    QWidget lonely;
    EXPECT_THROW((void)StateScope::of(&lonely), std::logic_error);
}

} // namespace
} // namespace velto
