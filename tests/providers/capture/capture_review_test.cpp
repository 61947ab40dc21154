#include "capture_controller_fixture.h"
#include "models/time_range.h"
#include "support/test_values.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// The review: selection, the theme for new events, saving and adding through the editor.
namespace velto {
namespace {

class CaptureReview : public test::CaptureControllerTest
{
protected:
    // A review of these candidates, read from one picture.
    void review(const QJsonArray &events)
    {
        consent();
        start();
        hold(1);
        queueEvents(events);
        controller->startAnalysis();
        ASSERT_TRUE(waitFor([&] { return vm().phase == CapturePhase::review; }));
    }

    [[nodiscard]] QString idOf(int position) const { return vm().items[position].candidate.id; }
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
        store->themes().update([&](QList<EventTheme> &rows) { rows.append(themes); });
    }
};

const QJsonArray kThree{QJsonObject{{u"title"_s, u"점심"_s}, {u"date"_s, u"2025-5-5"_s}, {u"start_time"_s, u"12:00"_s}},
                        QJsonObject{{u"title"_s, u"저녁"_s}, {u"date"_s, u"2025-5-6"_s}},
                        QJsonObject{{u"title"_s, u"회식"_s}, {u"start_time"_s, u"19:00"_s}}};

TEST_F(CaptureReview, SelectAllTouchesOnlyDatedUnsavedItems)
{
    review(kThree);
    EXPECT_EQ(vm().selectedCount(), 2);
    controller->selectAll(false);
    EXPECT_EQ(vm().selectedCount(), 0);
    controller->toggle(idOf(2));
    EXPECT_TRUE(vm().items[2].selected);
    EXPECT_EQ(vm().selectedCount(), 0) << "an undated candidate is never saved by the save action";
    controller->selectAll(true);
    EXPECT_EQ(vm().selectedCount(), 2);
    EXPECT_TRUE(vm().items[2].selected) << "select-all leaves the undated one as it was";
}

TEST_F(CaptureReview, SavingStoresTheTickedOnesInTheMeetingThemeOnce)
{
    addThemes({EventTheme{.id = u"t1"_s, .name = u"약속"_s, .sortOrder = 1},
               EventTheme{.id = u"theme-meet"_s, .name = u"모임"_s, .sortOrder = 2}});
    review(kThree);
    EXPECT_EQ(vm().themeId, u"theme-meet"_s);
    controller->save();
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.last(), u"일정 2개를 담았어요"_s);
    const std::optional<Event> lunch = stored(idOf(0));
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->startAt, test::at(2025, 5, 5, 12));
    EXPECT_EQ(lunch->themeId, u"theme-meet"_s);
    EXPECT_TRUE(stored(idOf(1)));
    EXPECT_FALSE(stored(idOf(2)));
    EXPECT_TRUE(vm().items[0].saved);
    EXPECT_EQ(vm().selectedCount(), 0);
    EXPECT_EQ(vm().phase, CapturePhase::review);

    const qsizetype toastsBefore = toasts.size();
    controller->save();
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.size(), toastsBefore) << "nothing left to save";
}

TEST_F(CaptureReview, ChoosingNoThemeSavesWithoutOne)
{
    addThemes({EventTheme{.id = u"theme-meet"_s, .name = u"모임"_s}});
    review(kThree);
    controller->chooseTheme(std::nullopt);
    EXPECT_EQ(vm().themeId, std::nullopt);
    controller->save();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(stored(idOf(0)));
    EXPECT_EQ(stored(idOf(0))->themeId, std::nullopt);
}

TEST_F(CaptureReview, AFailedSaveSaysSoAndTheNextTryTakesWhatIsLeft)
{
    review(kThree);
    store->setWriteFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    controller->save();
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.last(), u"일정을 담지 못했어요. 다시 해 주세요"_s);
    EXPECT_EQ(vm().selectedCount(), 2);
    store->setWriteFailure(nullptr);
    controller->save();
    ASSERT_TRUE(idle());
    EXPECT_EQ(toasts.last(), u"일정 2개를 담았어요"_s);
}

TEST_F(CaptureReview, EditingAddsThroughTheEditorAndMarksWhatItSaved)
{
    const QDateTime now = test::at(2025, 4, 1, 10);
    const auto clock = veltoNow;
    veltoNow = [now] { return now; };
    review(kThree);
    QList<std::pair<QDate, Event>> opened;
    const std::shared_ptr<test::InMemoryStore> events = store;
    controller->setEventEditor([&opened, events](QDate day, Event event) -> QCoro::Task<bool> {
        opened.append({day, event});
        test::InMemoryEventRepository repository(events);
        co_await repository.save(event);
        co_return true;
    });
    controller->edit(idOf(2));
    ASSERT_TRUE(waitFor([&] { return vm().items[2].saved; }));
    veltoNow = clock;
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, QDate(2025, 4, 1)) << "an undated candidate goes on today";
    EXPECT_EQ(opened[0].second.startAt, test::at(2025, 4, 1, 19));
    EXPECT_FALSE(vm().items[0].saved);

    controller->setEventEditor([](QDate, Event) -> QCoro::Task<bool> { co_return false; });
    controller->edit(idOf(1));
    settle();
    EXPECT_FALSE(vm().items[1].saved) << "closed without saving";
}

TEST_F(CaptureReview, HighlightRedrawsOnlyOnChangeButAMarkerTapAlways)
{
    review(kThree);
    int changes = 0;
    QObject::connect(controller.get(), &CaptureController::changed, [&changes] { ++changes; });
    controller->highlight(1);
    controller->highlight(1);
    EXPECT_EQ(changes, 1);
    controller->tapMarker(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(vm().highlight, 1);
    controller->reset();
    EXPECT_EQ(vm().highlight, std::nullopt);
    EXPECT_TRUE(vm().items.isEmpty());
    EXPECT_EQ(vm().phase, CapturePhase::home);
}

TEST_F(CaptureReview, TheKeyboardTicksOnlyWhatATapCould)
{
    review(kThree);
    controller->highlight(2);
    controller->toggleHighlighted();
    EXPECT_FALSE(vm().items[2].selected) << "undated: saving would leave it out";
    controller->highlight(0);
    controller->toggleHighlighted();
    EXPECT_FALSE(vm().items[0].selected);
    controller->toggleHighlighted();
    EXPECT_TRUE(vm().items[0].selected);
    controller->save();
    ASSERT_TRUE(idle());
    controller->toggleHighlighted();
    EXPECT_TRUE(vm().items[0].saved);
    EXPECT_TRUE(vm().items[0].selected) << "a saved one stays as it is";
}

} // namespace
} // namespace velto
