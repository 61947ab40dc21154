/*
 * Checks how SharedLine::share divides a line's room among items with natural and least widths:
 * the widest come down to a common cap but stop at their minimums, even if the sum then exceeds
 * the room.
 */
#include "widgets/shared_line.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(SharedLine, TheWidestGivesWayFirst)
{
    struct Case {
        const char *what;
        QList<int> natural;
        QList<int> least;
        int room;
        QList<int> widths;
    };
    // With 61 px for two items the cap is 30 and 1 px is left: {31, 30}.
    const Case cases[] = {
        {"room for all", {100, 40}, {0, 10}, 200, {100, 40}},
        {"the wider one shrinks alone", {100, 40}, {0, 10}, 120, {80, 40}},
        {"down to the next widest, then both", {100, 40}, {0, 10}, 60, {30, 30}},
        {"a pixel left over goes to the first capped", {100, 100}, {0, 0}, 61, {31, 30}},
        {"never below a minimum", {100, 40}, {0, 35}, 50, {15, 35}},
        {"too little room for the minimums", {100, 40}, {30, 30}, 40, {30, 30}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SharedLine::share(c.natural, c.least, c.room), c.widths) << c.what;
}

} // namespace
} // namespace velto
