/*
 * Tests the widget mode notifier and its neighbouring providers against a fake window and a
 * recording preference store. start() builds a container over given stored settings and puts the
 * fake window in only when support is asked for. The tests then call the notifier's setters or
 * emit the window's signals, and check the settings in effect, the shared log and the list of
 * saves. The last test needs no container and calls the do-nothing window directly.
 */
#include "providers/widget/widget_providers.h"
#include "services/window/unsupported_widget_window.h"
#include "support/state_fixture.h"
#include "support/wait_for_task.h"

#include <QSignalSpy>
#include <QStringList>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// One log for the window and the store, so that tests see the order of their calls.
using CallLog = std::shared_ptr<QStringList>;

// A supported window that logs only setPassThrough(); the other calls finish without a trace, so
// an empty log says nothing about them. Tests emit the inherited signals themselves, as if the
// user had moved the card or asked for the program.
class FakeWidgetWindow final : public WidgetWindow
{
public:
    explicit FakeWidgetWindow(CallLog log) : m_log(std::move(log)) {}

    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] QCoro::Task<> setPassThrough(bool on, std::optional<QRectF> receiveRect) override
    {
        // A call with false and no rectangle logs "passThrough off". A rectangle would add " with
        // rect" and break the comparison, so the expected lists also check that none was passed.
        m_log->append(u"passThrough %1%2"_s.arg(on ? u"on"_s : u"off"_s, receiveRect ? u" with rect"_s : QString()));
        co_return;
    }
    [[nodiscard]] QCoro::Task<> startDrag() override { co_return; }
    [[nodiscard]] QCoro::Task<> focusApp() override { co_return; }
    [[nodiscard]] QCoro::Task<> setGlassStrength(double) override { co_return; }
    [[nodiscard]] QCoro::Task<WidgetViewIds> viewIds() override { co_return WidgetViewIds{}; }

private:
    CallLog m_log;
};

// Keeps each saved settings value in the order of the calls. load() answers with the defaults
// whatever was saved, so a test sets its starting point through initialWidgetSettingsProvider
// instead.
class RecordingWidgetPrefs final : public WidgetPrefs
{
public:
    explicit RecordingWidgetPrefs(CallLog log) : m_log(std::move(log)) {}

    [[nodiscard]] QCoro::Task<WidgetSettings> load() override { co_return kDefaultWidgetSettings; }
    [[nodiscard]] QCoro::Task<> save(WidgetSettings settings) override
    {
        m_log->append(u"save"_s);
        saved.push_back(settings);
        co_return;
    }
    std::vector<WidgetSettings> saved;

private:
    CallLog m_log;
};

// Starts pinned and in a mode other than off, so that a forced change to off and a repeated
// setPinned(true) can both be seen. Tests that need another mode change that one field with
// copyWith().
const WidgetSettings kStored{
    .mode = WidgetMode::replace, .frame = WidgetFrame{10, 20, 300, 400}, .opacity = 0.5, .pinned = true};

class WidgetProviders : public test::StateTest
{
protected:
    [[nodiscard]] std::unique_ptr<state::Container> start(const WidgetSettings &stored, bool supported)
    {
        std::vector<state::Override> overrides{
            state::overrideValue(initialWidgetSettingsProvider, stored),
            state::overrideValue(widgetPrefsProvider, prefs),
        };
        // Without this override the container keeps the program's own window, which reports no
        // support, and signals emitted on the fake reach nobody.
        if (supported)
            overrides.push_back(state::overrideValue(widgetWindowProvider, window));
        return makeContainer(std::move(overrides));
    }

    // Must stay above window and prefs: members are initialised in the order of declaration, and
    // both take a copy of this pointer.
    CallLog log = std::make_shared<QStringList>();
    std::shared_ptr<FakeWidgetWindow> window = std::make_shared<FakeWidgetWindow>(log);
    std::shared_ptr<RecordingWidgetPrefs> prefs = std::make_shared<RecordingWidgetPrefs>(log);
};

TEST_F(WidgetProviders, TheProgramHasTheDoNothingWindow)
{
    const auto container = makeContainer();
    const std::shared_ptr<WidgetWindow> programWindow = container->read(widgetWindowProvider);
    // The casts check the concrete classes, since isSupported() alone would also accept some other
    // window that answers false.
    EXPECT_NE(dynamic_cast<UnsupportedWidgetWindow *>(programWindow.get()), nullptr);
    EXPECT_FALSE(programWindow->isSupported());
    EXPECT_NE(dynamic_cast<SharedWidgetPrefs *>(container->read(widgetPrefsProvider).get()), nullptr);
}

TEST_F(WidgetProviders, WithoutSupportTheModeStartsOffAndTheRestIsKept)
{
    // Goes through each mode, off included. Only the mode is replaced; frame, opacity and pin must
    // come through as stored.
    for (const WidgetMode stored : WidgetMode::values()) {
        const auto container = start(kStored.copyWith({.mode = stored}), false);
        const WidgetSettings settings = container->read(widgetModeProvider);
        EXPECT_EQ(settings.mode, WidgetMode::off) << stored.name().toStdString();
        EXPECT_EQ(settings.frame, kStored.frame);
        EXPECT_DOUBLE_EQ(settings.opacity, 0.5);
        EXPECT_TRUE(settings.pinned);
    }
}

TEST_F(WidgetProviders, WithoutSupportSetModeChangesAndSavesNothing)
{
    const auto container = start(kStored, false);
    test::waitForTask(container->notifier(widgetModeProvider).setMode(WidgetMode::alongside));
    EXPECT_EQ(container->read(widgetModeProvider).mode, WidgetMode::off);
    // The store writes to this log too, so its being empty rules out a save as well as a call to
    // the window.
    EXPECT_TRUE(log->isEmpty());
}

// 1.3 becomes 1.0, -1 becomes 0.0 and 0.25 passes unchanged. Three calls in a row give three
// saves, unlike window frames, which are gathered into one.
TEST_F(WidgetProviders, OpacityIsClampedAndSavedOnEveryCall)
{
    const auto container = start(kStored, false);
    WidgetModeNotifier &notifier = container->notifier(widgetModeProvider);
    notifier.setOpacity(1.3);
    notifier.setOpacity(-1);
    notifier.setOpacity(0.25);
    // The setOpacity() calls are not waited for, so the saves get their turn here before they are
    // counted.
    settle();
    ASSERT_EQ(prefs->saved.size(), 3u);
    EXPECT_DOUBLE_EQ(prefs->saved[0].opacity, 1.0);
    EXPECT_DOUBLE_EQ(prefs->saved[1].opacity, 0.0);
    EXPECT_DOUBLE_EQ(prefs->saved[2].opacity, 0.25);
    // The stored mode is replace, but without support the mode in effect is off, and a save writes
    // the whole settings in effect.
    EXPECT_EQ(prefs->saved[0].mode, WidgetMode::off) << "the live mode is what gets saved";
    EXPECT_DOUBLE_EQ(container->read(widgetModeProvider).opacity, 0.25);
}

TEST_F(WidgetProviders, PinningTheSameWayDoesNothingAndUnpinningTakesClicksAgainAfterTheSave)
{
    const auto container = start(kStored, true);
    WidgetModeNotifier &notifier = container->notifier(widgetModeProvider);
    // The settings start pinned, so this asks for no change and must neither save nor touch the
    // window.
    test::waitForTask(notifier.setPinned(true));
    EXPECT_TRUE(log->isEmpty());

    test::waitForTask(notifier.setPinned(false));
    // The order matters here: the new state is saved first, and only then does the window take
    // clicks again.
    EXPECT_EQ(*log, (QStringList{u"save"_s, u"passThrough off"_s}));
    EXPECT_FALSE(container->read(widgetModeProvider).pinned);

    log->clear();
    test::waitForTask(notifier.setPinned(true));
    EXPECT_EQ(*log, QStringList{u"save"_s}) << "pinning asks nothing of the window";
}

TEST_F(WidgetProviders, FramesAreIgnoredWhileTheModeIsOff)
{
    const auto container = start(kStored.copyWith({.mode = WidgetMode::off}), true);
    // Listening before the signal goes out makes sure that an unchanged frame is due to the off
    // mode and not to a provider that nobody has built yet.
    const state::Subscription keep = container->listen(widgetModeProvider, [](const auto &) {});
    Q_EMIT window->frames(WidgetFrame{1, 2, 3, 4});
    // Longer than the 400 ms delay, so a save that was wrongly put in waiting would have shown up.
    advance(1s);
    EXPECT_EQ(container->read(widgetModeProvider).frame, kStored.frame);
    EXPECT_TRUE(prefs->saved.empty());
}

// Frames arrive at 0, 100, 200, 300 and 400 ms, with x going from 10 to 50. The loop ends at 500
// ms, 100 ms after the last frame; 299 ms more makes 399, and the final 1 ms reaches 400. Each
// frame has to restart the wait, or the first one would already have been saved within the loop.
TEST_F(WidgetProviders, AMovingWindowIsSavedOnce400MsAfterItStops)
{
    const auto container = start(kStored.copyWith({.mode = WidgetMode::alongside}), true);
    const state::Subscription keep = container->listen(widgetModeProvider, [](const auto &) {});
    for (int i = 1; i <= 5; ++i) {
        Q_EMIT window->frames(WidgetFrame{10.0 * i, 20, 300, 400});
        advance(100ms);
    }
    EXPECT_EQ(container->read(widgetModeProvider).frame, (WidgetFrame{50, 20, 300, 400})) << "in effect at once";
    EXPECT_TRUE(prefs->saved.empty());
    advance(299ms);
    EXPECT_TRUE(prefs->saved.empty());
    advance(1ms);
    ASSERT_EQ(prefs->saved.size(), 1u);
    EXPECT_EQ(prefs->saved[0].frame, (WidgetFrame{50, 20, 300, 400}));
    // The one save must not be followed by others for the four earlier frames.
    advance(2s);
    EXPECT_EQ(prefs->saved.size(), 1u);
}

TEST_F(WidgetProviders, APendingFrameSaveEndsWithTheProvider)
{
    auto container = start(kStored.copyWith({.mode = WidgetMode::alongside}), true);
    (void)container->read(widgetModeProvider);
    Q_EMIT window->frames(WidgetFrame{1, 2, 3, 4});
    // Ends the provider within the 400 ms wait. The pending save is dropped, not written early, so
    // this last frame never reaches the store.
    container.reset();
    advance(1s);
    EXPECT_TRUE(prefs->saved.empty());
}

TEST_F(WidgetProviders, ReopeningFromAReplacingCardBringsTheProgramBack)
{
    const auto container = start(kStored, true);
    (void)container->read(widgetModeProvider);
    // The stored mode is replace. The signal alone must turn it off and save that once, with no
    // call to the notifier.
    Q_EMIT window->reopen();
    settle();
    EXPECT_EQ(container->read(widgetModeProvider).mode, WidgetMode::off);
    ASSERT_EQ(prefs->saved.size(), 1u);
    EXPECT_EQ(prefs->saved[0].mode, WidgetMode::off);
}

TEST_F(WidgetProviders, ThePhoneWidgetPublisherIsKeptWithPublishingOff)
{
    const auto container = start(kStored, false);
    // The provider's value is std::monostate and carries nothing; it is listened to for what it
    // sets going.
    const state::Subscription publisher =
        container->listen(phoneWidgetPublisherProvider, [](const std::monostate &) {});
    const auto sync = std::dynamic_pointer_cast<HomeWidgetSync>(container->read(phoneWidgetSyncProvider));
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(sync->isPublishing());
}

TEST(UnsupportedWidgetWindowTest, AnswersAtOnceAndReportsNothing)
{
    UnsupportedWidgetWindow window;
    // The spies are attached before the calls, so a signal sent during one of them would be
    // counted.
    QSignalSpy frames(&window, &WidgetWindow::frames);
    QSignalSpy reopen(&window, &WidgetWindow::reopen);
    QSignalSpy sideView(&window, &WidgetWindow::sideView);
    EXPECT_FALSE(window.isSupported());
    test::waitForTask(window.setPassThrough(true, QRectF(0, 0, 10, 10)));
    test::waitForTask(window.startDrag());
    test::waitForTask(window.focusApp());
    test::waitForTask(window.setGlassStrength(0.5));
    const WidgetViewIds ids = test::waitForTask(window.viewIds());
    EXPECT_FALSE(ids.main.has_value());
    EXPECT_FALSE(ids.side.has_value());
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    EXPECT_EQ(frames.count() + reopen.count() + sideView.count(), 0);
}

} // namespace
} // namespace velto
