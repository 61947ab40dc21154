#pragma once

#include "data/backend/supabase_client.h"
#include "models/app_font.h"
#include "models/appearance.h"
#include "models/widget_settings.h"
#include "services/prefs/appearance_prefs.h"
#include "services/prefs/font_prefs.h"
#include "services/prefs/widget_prefs.h"
#include "services/window/widget_window.h"
#include "state/override.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <vector>

namespace velto {

// The three settings the first frame is drawn with.
struct StartupSettings {
    Appearance appearance;
    AppFont font;
    WidgetSettings widget;
};

// What the start-up does before the first view, step by step; tests replace them.
struct StartupSteps {
    // Closes what an earlier version left open in the program's data folder, before anything reads it.
    std::function<void()> keepFilesPrivate;
    std::function<void()> useKorean;
    std::function<void()> registerLicenses;
    // Brings the backend client up when the program has a backend; none otherwise.
    std::function<QCoro::Task<std::unique_ptr<backend::SupabaseClient>>()> initializeBackend;
    std::shared_ptr<WidgetWindow> window;
    std::shared_ptr<AppearancePrefs> appearancePrefs;
    std::shared_ptr<FontPrefs> fontPrefs;
    std::shared_ptr<WidgetPrefs> widgetPrefs;

    // The program's own.
    [[nodiscard]] static StartupSteps standard();
};

// What the program starts with.
struct Startup {
    StartupSettings settings;
    // None for local-only use, and when the client could not be brought up.
    std::unique_ptr<backend::SupabaseClient> backendClient;
};

// Korean everywhere: the default locale for dates and numbers, and Qt's own texts (dialogs, menus,
// text-editing actions) in Korean. Once per process.
void useKorean();

// Runs the steps in order, each after the one before: Korean texts, the font licences, the backend
// client, the widget window's pass-through, then the three settings. Opens no database and asks
// no server. A backend client that cannot be brought up leaves the program without one: it then
// starts with the data on this device rather than not at all.
[[nodiscard]] QCoro::Task<Startup> prepareStartup(StartupSteps steps);

// The state graph's initial settings, fixed to the loaded ones, and its backend client (none:
// local-only). The graph keeps the client until its last provider has gone.
[[nodiscard]] std::vector<state::Override>
startupOverrides(const StartupSettings &settings, std::shared_ptr<backend::SupabaseClient> backendClient = {});

} // namespace velto
