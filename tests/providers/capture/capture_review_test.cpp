/*
 * Takes candidates from a finished analysis through ticking, choosing a theme, saving into the
 * in-memory store and opening one for editing. review() brings the capture to that phase, and
 * kThree gives it two dated candidates and an undated one, which bulk selection and saving leave
 * out. Items are ticked by id but highlighted by position. Themes a test relies on are added
 * before the review begins.
 */
#include "capture_state_fixture.h"
#include "models/time_range.h"
#include "support/in_memory_repositories.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// The review: selection, the theme for new events, saving and adding through the editor.
namespace velto {
namespace {

class CaptureReview : public test::CaptureStateTest
{
protected:
    // A review of these candidates, read from one picture.
    void review(const QJsonArray &events)
    {
        // The consent comes before the start, so the first status fetched already carries it and
        // the run is not refused.
        consent();
        start();
        hold(1);
        queueEvents(events);
        run(capture().analyse());
        ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    }

    [[nodiscard]] QString idOf(int position) const { return vm().items[position].candidate.id; }
    // Looks an event up by its candidate's id, which a saved event keeps. Nothing comes back when
    // the candidate was not stored.
    [[nodiscard]] std::optional<Event> stored(const QString &id) const
    {
        for (const Event &event : store->events().rows()) {
            if (event.id == id)
                return event;
        }
        return std::nullopt;
    }

    void addThemes(const QList<EventTheme> &themes)
    {
        // Appends to the rows already there, so themes from earlier calls stay.
        store->themes().update([&](QList<EventTheme> &rows) { rows.append(themes); });
    }
};

// By position: 0 has a date and a time, 1 only a date, and 2 only a time. The tests below count on
// this order.
const QJsonArray kThree{QJsonObject{{u"title"_s, u"점심"_s}, {u"date"_s, u"2025-5-5"_s}, {u"start_time"_s, u"12:00"_s}},
                        QJsonObject{{u"title"_s, u"저녁"_s}, {u"date"_s, u"2025-5-6"_s}},
                        QJsonObject{{u"title"_s, u"회식"_s}, {u"start_time"_s, u"19:00"_s}}};

TEST_F(CaptureReview, SelectAllTouchesOnlyDatedUnsavedItems)
{
    review(kThree);
    EXPECT_EQ(vm().selectedCount(), 2);
    capture().selectAll(false);
    EXPECT_EQ(vm().selectedCount(), 0);
    // Toggling by id does tick the undated item, yet the count stays at 0, because it covers only
    // what the save action would store.
    capture().toggle(idOf(2));
    EXPECT_TRUE(vm().items[2].selected);
    EXPECT_EQ(vm().selectedCount(), 0) << "an undated candidate is never saved by the save action";
    capture().selectAll(true);
    EXPECT_EQ(vm().selectedCount(), 2);
    EXPECT_TRUE(vm().items[2].selected) << "select-all leaves the undated one as it was";
}

TEST_F(CaptureReview, SavingStoresTheTickedOnesInTheMeetingThemeOnce)
{
    // The meeting theme sorts second, so finding it preselected shows that the first theme is not
    // simply taken.
    addThemes({EventTheme{.id = u"t1"_s, .name = u"약속"_s, .sortOrder = 1},
               EventTheme{.id = u"theme-meet"_s, .name = u"모임"_s, .sortOrder = 2}});
    review(kThree);
    EXPECT_EQ(vm().themeId, u"theme-meet"_s);
    run(capture().save());
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.last(), u"일정 2개를 담았어요"_s);
    const std::optional<Event> lunch = stored(idOf(0));
    ASSERT_TRUE(lunch);
    // The date 2025-5-5 and the time 12:00 from the candidate become one start, noon on 5 May.
    EXPECT_EQ(lunch->startAt, test::at(2025, 5, 5, 12));
    EXPECT_EQ(lunch->themeId, u"theme-meet"_s);
    EXPECT_TRUE(stored(idOf(1)));
    EXPECT_FALSE(stored(idOf(2)));
    EXPECT_TRUE(vm().items[0].saved);
    // Saved items no longer count as selected, which is why a second save finds nothing to do and
    // shows no message.
    EXPECT_EQ(vm().selectedCount(), 0);
    EXPECT_EQ(vm().phase, CapturePhase::review);

    const qsizetype toastsBefore = toasts.size();
    run(capture().save());
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.size(), toastsBefore) << "nothing left to save";
}

TEST_F(CaptureReview, ChoosingNoThemeSavesWithoutOne)
{
    addThemes({EventTheme{.id = u"theme-meet"_s, .name = u"모임"_s}});
    review(kThree);
    // Choosing none has to win over the meeting theme that the review would otherwise apply.
    capture().chooseTheme(std::nullopt);
    EXPECT_EQ(vm().themeId, std::nullopt);
    run(capture().save());
    ASSERT_TRUE(idle());
    ASSERT_TRUE(stored(idOf(0)));
    EXPECT_EQ(stored(idOf(0))->themeId, std::nullopt);
}

TEST_F(CaptureReview, AFailedSaveSaysSoAndTheNextTryTakesWhatIsLeft)
{
    review(kThree);
    store->setWriteFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    run(capture().save());
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.last(), u"일정을 담지 못했어요. 다시 해 주세요"_s);
    // The failed save leaves both items ticked and unsaved, so the next try takes the same two
    // without any new selection.
    EXPECT_EQ(vm().selectedCount(), 2);
    store->setWriteFailure(nullptr);
    run(capture().save());
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.last(), u"일정 2개를 담았어요"_s);
}

TEST_F(CaptureReview, EditingAddsThroughTheEditorAndMarksWhatItSaved)
{
    const QDateTime now = test::at(2025, 4, 1, 10);
    const auto clock = veltoNow;
    // The clock is replaced while the candidate is opened, since an undated one takes its day from
    // it, and is put back straight after.
    veltoNow = [now] { return now; };
    review(kThree);
    const std::optional<Event> opened = capture().eventToEdit(idOf(2));
    veltoNow = clock;
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->startAt.date(), QDate(2025, 4, 1)) << "an undated candidate goes on today";
    // The day comes from the clock and the time from the candidate: 1 April at 19:00, not at the
    // clock's 10:00.
    EXPECT_EQ(opened->startAt, test::at(2025, 4, 1, 19));
    // The test plays the editor's part and stores the event itself. Marking the item as saved is a
    // separate step.
    test::waitForTask(test::InMemoryEventRepository(store).save(*opened));
    capture().markSaved(idOf(2));
    EXPECT_TRUE(vm().items[2].saved);
    EXPECT_FALSE(vm().items[0].saved);
    EXPECT_FALSE(vm().items[1].saved) << "only what the editor stored";
}

TEST_F(CaptureReview, HighlightChangesTheStateOnlyWhenItMoves)
{
    review(kThree);
    int changes = 0;
    const state::Subscription counting =
        container->listen(captureProvider, [&changes](const CaptureState &) { ++changes; });
    capture().highlight(1);
    // Settling between the two equal calls matters: made in one turn they could be merged, and a
    // needless second change would go unseen.
    settle();
    capture().highlight(1);
    settle();
    EXPECT_EQ(changes, 1);
    capture().highlight(2);
    settle();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(vm().highlight, 2);
    capture().reset();
    EXPECT_EQ(vm().highlight, std::nullopt);
    EXPECT_TRUE(vm().items.isEmpty());
    EXPECT_EQ(vm().phase, CapturePhase::home);
}

TEST_F(CaptureReview, TheKeyboardTicksOnlyWhatATapCould)
{
    review(kThree);
    capture().highlight(2);
    // Unlike toggle by id, the keyboard's toggle leaves an undated item alone.
    capture().toggleHighlighted();
    EXPECT_FALSE(vm().items[2].selected) << "undated: saving would leave it out";
    // This item is dated and starts ticked, so the first toggle clears it and the second ticks it
    // again, ready to be saved.
    capture().highlight(0);
    capture().toggleHighlighted();
    EXPECT_FALSE(vm().items[0].selected);
    capture().toggleHighlighted();
    EXPECT_TRUE(vm().items[0].selected);
    run(capture().save());
    ASSERT_TRUE(idle());
    // The highlight is still on the item just saved, so this toggle meets the saved case.
    capture().toggleHighlighted();
    EXPECT_TRUE(vm().items[0].saved);
    EXPECT_TRUE(vm().items[0].selected) << "a saved one stays as it is";
}

} // namespace
} // namespace velto
