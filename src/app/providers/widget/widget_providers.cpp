/*
 * Supplies the widget's window, its stored settings and the notifier that ties them together. The
 * notifier starts from the initial settings, takes changes from callers and frames from the
 * window, and puts each change into its state before writing the whole state to the preferences.
 * Frame changes are written after a delay, the others at once.
 */
#include "widget_providers.h"

#include "base/task_launcher.h"
#include "services/window/unsupported_widget_window.h"

#include <QtGlobal>

namespace velto {

const state::Provider<std::shared_ptr<WidgetWindow>> widgetWindowProvider =
    state::provider<std::shared_ptr<WidgetWindow>>(
        "widgetWindowProvider", [](state::Ref &) { return std::make_shared<UnsupportedWidgetWindow>(); });

const state::Provider<std::shared_ptr<WidgetPrefs>> widgetPrefsProvider = state::provider<std::shared_ptr<WidgetPrefs>>(
    "widgetPrefsProvider", [](state::Ref &) { return std::make_shared<SharedWidgetPrefs>(); });

const state::Provider<WidgetSettings> initialWidgetSettingsProvider = state::provider<WidgetSettings>(
    "initialWidgetSettingsProvider", [](state::Ref &) { return kDefaultWidgetSettings; });

WidgetSettings WidgetModeNotifier::build(state::Ref &ref)
{
    // Read, not watched: a rebuild would put the initial settings back over changes made since.
    m_window = ref.read(widgetWindowProvider);
    const WidgetSettings initial = ref.read(initialWidgetSettingsProvider);
    // As the receiver of both connections, this object ends them when it is destroyed, so the
    // lambdas are not called through them with a stale this.
    QObject *const context = ref.context();
    QObject::connect(m_window.get(), &WidgetWindow::frames, context,
                     [this](const WidgetFrame &frame) { onFrame(frame); });
    // Reopening the program from the card brings the program back in place of the card.
    QObject::connect(m_window.get(), &WidgetWindow::reopen, context, [this] {
        if (state().mode == WidgetMode::replace)
            launchTask(setMode(WidgetMode::off));
    });
    // A timer still waiting would otherwise call save() on a notifier that is gone.
    ref.onDispose([this] { m_saveTimer.cancel(); });
    if (!m_window->isSupported())
        return initial.copyWith({.mode = WidgetMode::off});
    return initial;
}

QCoro::Task<> WidgetModeNotifier::setMode(WidgetMode mode)
{
    if (!m_window->isSupported())
        co_return;
    // Watchers see the new mode before the write has finished.
    setState(state().copyWith({.mode = mode}));
    co_await save();
}

void WidgetModeNotifier::setOpacity(double opacity)
{
    setState(state().copyWith({.opacity = qBound(0.0, opacity, 1.0)}));
    launchTask(save());
}

QCoro::Task<> WidgetModeNotifier::setPinned(bool pinned)
{
    // An unchanged value causes neither a write nor a call to the window.
    if (pinned == state().pinned)
        co_return;
    setState(state().copyWith({.pinned = pinned}));
    // Kept here: the notifier may be gone once the save is done.
    const std::shared_ptr<WidgetWindow> window = m_window;
    co_await save();
    if (!pinned)
        co_await window->setPassThrough(false);
}

QCoro::Task<> WidgetModeNotifier::save()
{
    const std::shared_ptr<WidgetPrefs> prefs = container().read(widgetPrefsProvider);
    co_await prefs->save(state());
}

void WidgetModeNotifier::onFrame(const WidgetFrame &frame)
{
    // Frames reported while the widget is off are ignored, so the last frame of a shown card stays
    // in the settings.
    if (state().mode == WidgetMode::off)
        return;
    setState(state().copyWith({.frame = frame}));
    // Each frame replaces the waiting timer, so a drag ends in one write: frames at 0, 100 and 300
    // ms are saved once, at 700 ms.
    m_saveTimer = container().scheduler().once(frameSaveDelay, [this] { launchTask(save()); });
}

const state::NotifierProvider<WidgetModeNotifier> widgetModeProvider =
    state::notifierProvider<WidgetModeNotifier>("widgetModeProvider");

const state::Provider<std::shared_ptr<PhoneWidgetSync>> phoneWidgetSyncProvider =
    state::provider<std::shared_ptr<PhoneWidgetSync>>("phoneWidgetSyncProvider",
                                                      [](state::Ref &) { return std::make_shared<HomeWidgetSync>(); });

const state::Provider<std::monostate> phoneWidgetPublisherProvider =
    state::provider<std::monostate>("phoneWidgetPublisherProvider", [](state::Ref &ref) {
        ref.watch(phoneWidgetSyncProvider);
        return std::monostate();
    });

} // namespace velto
