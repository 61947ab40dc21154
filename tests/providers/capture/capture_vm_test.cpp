/*
 * Checks what the capture view model derives from its fields: slots and counts, the primary
 * action, the moves of the highlight and the choice of the wide layout. Each test fills a
 * CaptureVm by hand and asks it directly, so no container or service takes part.
 */
#include "providers/capture/capture_vm.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// What the views read of the view model besides its fields.
namespace velto {
namespace {

// Without a date the item does not count as selected even when it is ticked, so the two flags are
// set apart from each other.
[[nodiscard]] CaptureItem item(bool dated, bool selected = false, bool saved = false, bool needsCheck = false,
                               bool duplicate = false)
{
    CaptureCandidate candidate{.id = u"c"_s, .title = u"t"_s, .allDay = true, .needsCheck = needsCheck};
    if (dated)
        candidate.date = QDate(2025, 5, 5);
    return {.candidate = candidate, .selected = selected, .saved = saved, .duplicate = duplicate};
}

TEST(CaptureVmCounts, SlotsLeftAndCountsFollowTheItems)
{
    // Of 10 a day 7 are used, which leaves 3, and the 2 pictures held take that to 1 slot. Only
    // the first item counts as selected: the second has no date and the third is saved. Of the
    // three that need a check, the fifth is a duplicate and the sixth is saved, so the fourth
    // alone counts.
    CaptureVm vm{.status = CaptureStatus{.consented = true, .used = 7, .dailyLimit = 10},
                 .images = {"a", "b"},
                 .items = {item(true, true), item(false, true), item(true, true, true), item(true, false, false, true),
                           item(true, false, false, true, true), item(true, false, true, true)}};
    EXPECT_EQ(vm.remaining(), 3);
    EXPECT_EQ(vm.slotsLeft(), 1);
    EXPECT_EQ(vm.selectedCount(), 1) << "ticked, dated and not saved";
    EXPECT_EQ(vm.needCheckCount(), 1) << "neither saved nor a duplicate";
    // Four pictures against 3 remaining would give -1; the slots stop at 0.
    vm.images = {"a", "b", "c", "d"};
    EXPECT_EQ(vm.slotsLeft(), 0);
    vm.status.reset();
    EXPECT_EQ(vm.remaining(), 0);
    EXPECT_TRUE(vm.shownStatus().consented) << "the fallback while nothing is known";
    EXPECT_EQ(vm.shownStatus().dailyLimit, 0);
}

TEST(CaptureVmKeys, ThePrimaryActionFollowsConsentPhaseAndWhatIsHeld)
{
    const CaptureStatus consented{.consented = true, .dailyLimit = 5};
    // Busy wins over consent: the same status asks for consent when idle and offers nothing when
    // busy. One held picture leads to analysing by default, but in the review it no longer matters
    // and a ticked, dated item is what leads to saving.
    const struct {
        const char *name;
        CaptureVm vm;
        CapturePrimaryAction action;
    } cases[] = {
        {"before consent", {.status = CaptureStatus{.dailyLimit = 5}}, CapturePrimaryAction::consent},
        {"before consent, busy", {.status = CaptureStatus{.dailyLimit = 5}, .busy = true}, CapturePrimaryAction::none},
        {"nothing held", {.status = consented}, CapturePrimaryAction::none},
        {"pictures held", {.status = consented, .images = {"a"}}, CapturePrimaryAction::analyse},
        {"reading",
         {.status = consented, .phase = CapturePhase::analyzing, .images = {"a"}, .busy = true},
         CapturePrimaryAction::none},
        {"review, nothing ticked",
         {.status = consented, .phase = CapturePhase::review, .images = {"a"}, .items = {item(true)}},
         CapturePrimaryAction::none},
        {"review, ticked",
         {.status = consented, .phase = CapturePhase::review, .images = {"a"}, .items = {item(true, true)}},
         CapturePrimaryAction::save},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.vm.primaryAction(), c.action) << c.name;
}

TEST(CaptureVmKeys, TheArrowsMoveTheHighlightWithinTheReview)
{
    CaptureVm vm{.phase = CapturePhase::review, .items = {item(true), item(true), item(true)}};
    // With no highlight yet, a step down enters at the first item and a step up at the last, index
    // 2 of three.
    EXPECT_EQ(vm.highlightMovedBy(1), 0);
    EXPECT_EQ(vm.highlightMovedBy(-1), 2);
    vm.highlight = 2;
    // The ends hold instead of wrapping round: down from 2 stays at 2, and below, up from 0 stays
    // at 0.
    EXPECT_EQ(vm.highlightMovedBy(1), 2);
    EXPECT_EQ(vm.highlightMovedBy(-1), 1);
    vm.highlight = 0;
    EXPECT_EQ(vm.highlightMovedBy(-1), 0);
    // The highlight is still 0 here, yet outside the review, or with no items in it, there is no
    // place to move to.
    vm.phase = CapturePhase::home;
    EXPECT_EQ(vm.highlightMovedBy(1), std::nullopt);
    vm.phase = CapturePhase::review;
    vm.items.clear();
    EXPECT_EQ(vm.highlightMovedBy(1), std::nullopt);
}

TEST(CaptureVmLayout, TheWideLayoutNeedsRoomAndAStatusOrAReview)
{
    const CaptureStatus known{.consented = true, .dailyLimit = 5};
    // Both widths have to be met, 800 for the window and 760 for the tab, and each is tried one
    // short while the other suffices. A missing status rules the wide layout out except in the
    // review.
    const struct {
        const char *name;
        int window;
        int tab;
        std::optional<CaptureStatus> status;
        CapturePhase phase;
        bool wide;
    } cases[] = {
        {"room and a status", 800, 760, known, CapturePhase::home, true},
        {"a window one short", 799, 760, known, CapturePhase::home, false},
        {"a tab one short", 1280, 759, known, CapturePhase::home, false},
        {"both short", 400, 400, known, CapturePhase::home, false},
        {"a big window, its tab squeezed", 1600, 700, known, CapturePhase::review, false},
        {"no status yet", 1280, 1280, std::nullopt, CapturePhase::home, false},
        {"no status while reading", 1280, 1280, std::nullopt, CapturePhase::analyzing, false},
        {"no status in the review", 1280, 1280, std::nullopt, CapturePhase::review, true},
        {"reading with a status", 1280, 1280, known, CapturePhase::analyzing, true},
    };
    for (const auto &c : cases) {
        const CaptureVm vm{.status = c.status, .phase = c.phase};
        EXPECT_EQ(vm.showsWide(c.window, c.tab), c.wide) << c.name;
    }
}

} // namespace
} // namespace velto
