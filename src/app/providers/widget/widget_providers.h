#pragma once

#include "base/scheduler.h"
#include "models/widget_settings.h"
#include "services/phone_widget/phone_widget_sync.h"
#include "services/prefs/widget_prefs.h"
#include "services/window/widget_window.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <variant>

// The desktop widget's window service and its stored settings.
namespace velto {

// The window service. The host program opens no channel for the widget, so this is the
// do-nothing window: not supported, never reporting anything.
extern const state::Provider<std::shared_ptr<WidgetWindow>> widgetWindowProvider;
extern const state::Provider<std::shared_ptr<WidgetPrefs>> widgetPrefsProvider;
// The default settings; replaced at start-up by the stored ones.
extern const state::Provider<WidgetSettings> initialWidgetSettingsProvider;

// The widget settings in use. Where the window is not supported the mode is off whatever was
// stored, and stays off; the rest of the stored settings are kept.
class WidgetModeNotifier final : public state::Notifier<WidgetSettings>
{
public:
    // How long the window must rest before its frame is written.
    static constexpr std::chrono::milliseconds frameSaveDelay{400};

    WidgetSettings build(state::Ref &ref) override;

    // Does nothing where the window is not supported.
    [[nodiscard]] QCoro::Task<> setMode(WidgetMode mode);
    // Clamped to 0..1 and saved at once, on every call.
    void setOpacity(double opacity);
    // An unpinned card takes every click again.
    [[nodiscard]] QCoro::Task<> setPinned(bool pinned);

private:
    [[nodiscard]] QCoro::Task<> save();
    void onFrame(const WidgetFrame &frame);

    std::shared_ptr<WidgetWindow> m_window;
    Timer m_saveTimer;
};

extern const state::NotifierProvider<WidgetModeNotifier> widgetModeProvider;

// The phone widgets' publisher, with publishing off.
extern const state::Provider<std::shared_ptr<PhoneWidgetSync>> phoneWidgetSyncProvider;
// Keeps the publisher alive while the home shell watches it.
extern const state::Provider<std::monostate> phoneWidgetPublisherProvider;

} // namespace velto
