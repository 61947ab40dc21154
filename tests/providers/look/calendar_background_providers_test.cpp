/*
 * Checks how the calendar background and the widget photos are loaded, changed and saved, and
 * which picture each widget ends up with. A test fills the scripted stores, opens a container that
 * reads both settings, makes changes through the notifiers and compares the state with the values
 * the stores were asked to save. A load or a save can be held open, so that a change falls between
 * its start and its end.
 */
#include "providers/look/calendar_background_providers.h"
#include "support/pending.h"
#include "support/state_fixture.h"
#include "support/wait_for_task.h"

#include <QList>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Answers the load with what the test stored, once the test lets it; keeps each value it was asked
// to save a change to, and answers whether it kept it when the test lets the save end.
template <typename Base, typename Value>
class StoredPrefs final : public Base
{
public:
    [[nodiscard]] QCoro::Task<Value> load() override
    {
        // `stored` is read after the wait, so the load answers with the value as it is when the
        // gate opens.
        if (gate)
            co_await *gate;
        co_return stored;
    }
    [[nodiscard]] QCoro::Task<bool> save(Value, Value value) override
    {
        // Noted before the wait, so the list holds each attempt in order, the refused and
        // unfinished ones too. `stored` is not touched, and a later load still gives what the test
        // put there.
        saved.append(value);
        // The test decides the answer by what it resolves `saving` with; when it is not set, each
        // save counts as kept at once.
        if (saving)
            co_return co_await *saving;
        co_return true;
    }

    Value stored{};
    std::optional<test::Pending<bool>> gate;
    std::optional<test::Pending<bool>> saving;
    QList<Value> saved;
};

using StoredCalendarPrefs = StoredPrefs<CalendarBackgroundPrefs, CalendarBackground>;
using StoredWidgetPrefs = StoredPrefs<WidgetPhotoPrefs, WidgetPhotos>;

// The two pictures differ in file name and settings, so a result shows whether it came from the
// calendar or from the widget's own photo.
const CalendarBackground kPicture{.fileName = u"cal_bg_1.jpg"_s, .dim = 0.5};
const CalendarBackground kOwn{.fileName = u"wphoto_desktop_2.jpg"_s, .zoom = 2};

class BackgroundProviders : public test::StateTest
{
protected:
    [[nodiscard]] std::unique_ptr<state::Container> open()
    {
        // The stores are handed over here, so a test that replaces `m_calendar` has to do so
        // before calling this.
        auto container = makeContainer(
            {state::overrideValue(calendarBackgroundPrefsProvider,
                                  std::shared_ptr<CalendarBackgroundPrefs>(m_calendar)),
             state::overrideValue(widgetPhotoPrefsProvider, std::shared_ptr<WidgetPhotoPrefs>(m_widgets))});
        (void)container->read(calendarBackgroundProvider);
        (void)container->read(widgetPhotosProvider);
        // The reads above start both loads, and this lets them finish. A load whose gate is set
        // stays open, and the container is returned while it is still waiting.
        settle();
        return container;
    }

    [[nodiscard]] static std::optional<CalendarBackground> widget(state::Container &container, WidgetKind kind)
    {
        return container.read(widgetBackgroundProvider(kind));
    }

    std::shared_ptr<StoredCalendarPrefs> m_calendar = std::make_shared<StoredCalendarPrefs>();
    std::shared_ptr<StoredWidgetPrefs> m_widgets = std::make_shared<StoredWidgetPrefs>();
};

TEST_F(BackgroundProviders, WithNothingStoredNothingIsDrawn)
{
    const auto container = open();
    EXPECT_EQ(container->read(activeCalendarBackgroundProvider), std::nullopt);
    // Checked for each kind, since a kind missing from the stored photos has to behave as one with
    // the default photo.
    for (const WidgetKind kind : WidgetKind::values())
        EXPECT_EQ(widget(*container, kind), std::nullopt);
}

TEST_F(BackgroundProviders, TheStoredValuesBecomeTheState)
{
    m_calendar->stored = kPicture;
    // Only the month widget is set to follow the calendar. It shows the calendar's picture, while
    // the list widget, which has no entry, shows nothing.
    m_widgets->stored = WidgetPhotos{}.with_(WidgetKind::month, {.mode = WidgetPhotoMode::same});
    const auto container = open();
    EXPECT_EQ(container->read(activeCalendarBackgroundProvider), kPicture);
    EXPECT_EQ(widget(*container, WidgetKind::month), kPicture);
    EXPECT_EQ(widget(*container, WidgetKind::list), std::nullopt);
    // Taking over a loaded value is not a change and must not be written back.
    EXPECT_TRUE(m_calendar->saved.isEmpty());
}

TEST_F(BackgroundProviders, AChangeMadeWhileTheStoreLoadsIsNewerThanTheStoredValue)
{
    m_calendar->stored = kPicture;
    // Both loads are held open, so the updates come before the stored values. Without the gates
    // `open()` would finish the loads and there would be no race to test.
    m_calendar->gate.emplace();
    m_widgets->stored = WidgetPhotos{}.with_(WidgetKind::desktop, {.mode = WidgetPhotoMode::same});
    m_widgets->gate.emplace();
    const auto container = open();
    const CalendarBackground changed{.dim = 0.7};
    const WidgetPhoto own{.mode = WidgetPhotoMode::own, .own = kOwn};
    container->notifier(calendarBackgroundProvider).update(changed);
    container->notifier(widgetPhotosProvider).update(WidgetKind::desktop, own);
    m_calendar->gate->resolve(true);
    m_widgets->gate->resolve(true);
    settle();
    EXPECT_EQ(container->read(calendarBackgroundProvider), changed) << "what the screen shows is what was saved";
    // Exactly one save: the load that ends later neither replaces the change nor saves again.
    EXPECT_EQ(m_calendar->saved, QList<CalendarBackground>{changed});
    // Had the stored `same` won, the widget would follow the calendar, which by now has no
    // picture, and there would be nothing here.
    EXPECT_EQ(widget(*container, WidgetKind::desktop), kOwn);
}

TEST_F(BackgroundProviders, UpdateSavesOnlyWhatDiffersAndClearGoesBackToTheDefault)
{
    const auto container = open();
    auto &calendar = container->notifier(calendarBackgroundProvider);
    calendar.update(CalendarBackground{});
    EXPECT_TRUE(m_calendar->saved.isEmpty());
    calendar.update(kPicture);
    calendar.update(kPicture);
    calendar.clear();
    // Four calls make two saves: the default equals the state and is skipped, the picture is
    // saved, its repeat is skipped, and the clear is saved as the default value. No settling is
    // needed, because a save is noted during the call itself.
    EXPECT_EQ(m_calendar->saved, (QList<CalendarBackground>{kPicture, CalendarBackground{}}));
    EXPECT_EQ(container->read(activeCalendarBackgroundProvider), std::nullopt);
}

// A change is in effect at once. One the store did not keep stays for the run, unless the caller
// asked for it to go back, which it does only while nothing newer has come.
TEST_F(BackgroundProviders, AChangeTheStoreDidNotKeepStaysOrGoesBackAsAsked)
{
    const CalendarBackground before{.fileName = u"cal_bg_1.jpg"_s, .dim = 0.2};
    const CalendarBackground picked{.fileName = u"cal_bg_2.jpg"_s, .dim = 0.2};
    // Has the same file as `picked` and differs only in `dim`, 0.6 against 0.2. Going back has to
    // compare the whole value: by file name alone the newer change would look like the picked one
    // and be undone.
    const CalendarBackground later{.fileName = u"cal_bg_2.jpg"_s, .dim = 0.6};
    struct Case {
        const char *name;
        Unkept unkept;
        bool changedMeanwhile;
        CalendarBackground expected;
    };
    const Case cases[] = {
        {"in effect for the run", Unkept::stays, false, picked},
        {"back to the value before", Unkept::goesBack, false, before},
        {"a newer change is not undone", Unkept::goesBack, true, later},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case, as the one before still has `saving` set and its first save
        // below would not be kept.
        m_calendar = std::make_shared<StoredCalendarPrefs>();
        const auto container = open();
        auto &calendar = container->notifier(calendarBackgroundProvider);
        EXPECT_TRUE(test::waitForTask(calendar.update(before)));
        // Set only after `before` was saved, so that value is kept and the next save is the first
        // to wait.
        m_calendar->saving.emplace();
        QCoro::Task<bool> saving = calendar.update(picked, c.unkept);
        EXPECT_EQ(container->read(calendarBackgroundProvider), picked) << "in effect at once";
        if (c.changedMeanwhile)
            (void)calendar.update(later);
        // Answers each save that waits on it. In the last case the later change is refused as
        // well, yet it stays in effect, and the earlier save must not bring `before` back over it.
        m_calendar->saving->resolve(false);
        EXPECT_FALSE(test::waitForTask(std::move(saving)));
        EXPECT_EQ(container->read(calendarBackgroundProvider), c.expected);
    }
}

TEST_F(BackgroundProviders, AWidgetFollowsItsModeAndSavesEveryKind)
{
    const auto container = open();
    auto &widgets = container->notifier(widgetPhotosProvider);
    widgets.update(WidgetKind::desktop, WidgetPhoto{});
    EXPECT_TRUE(m_widgets->saved.isEmpty()) << "equal to the default of a missing kind";

    widgets.update(WidgetKind::desktop, {.mode = WidgetPhotoMode::own});
    EXPECT_EQ(widget(*container, WidgetKind::desktop), std::nullopt) << "its own background has no picture";
    widgets.update(WidgetKind::desktop, {.mode = WidgetPhotoMode::own, .own = kOwn});
    EXPECT_EQ(widget(*container, WidgetKind::desktop), kOwn);
    // The own photo is passed along although this mode does not show it, so that it is still there
    // if the widget goes back to it.
    widgets.update(WidgetKind::desktop, {.mode = WidgetPhotoMode::same, .own = kOwn});
    EXPECT_EQ(widget(*container, WidgetKind::desktop), std::nullopt) << "the calendar has no picture";
    // No widget is updated here: its background is worked out from the calendar's and changes with
    // it.
    container->notifier(calendarBackgroundProvider).update(kPicture);
    EXPECT_EQ(widget(*container, WidgetKind::desktop), kPicture);
    // Three saves for the three updates that changed something; the first equalled the default,
    // and the calendar's change went to its own store.
    ASSERT_EQ(m_widgets->saved.size(), 3);
    EXPECT_EQ(m_widgets->saved.last().of(WidgetKind::desktop).own, kOwn);
}

} // namespace
} // namespace velto
