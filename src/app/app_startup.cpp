/*
 * Prepares the process before the first view and turns the outcome into overrides for the state
 * graph. The standard steps bind the program's real services, and prepareStartup awaits them one
 * after another. Its result holds the loaded settings and perhaps a backend client, which
 * startupOverrides then feeds to the providers. A backend failure is logged and survived.
 */
#include "app_startup.h"

#include "base/app_paths.h"
#include "base/library_licenses.h"
#include "base/private_files.h"
#include "data/backend/supabase_setup.h"
#include "models/korean_format.h"
#include "providers/account/account_providers.h"
#include "providers/look/look_providers.h"
#include "providers/widget/widget_providers.h"
#include "services/window/unsupported_widget_window.h"
#include "theme/font_licenses.h"
#include "widgets/desktop/qt_korean_texts.h"
#include "widgets/icons/icon_license.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace velto {

StartupSteps StartupSteps::standard()
{
    return StartupSteps{
        .keepFilesPrivate = [] { keepPrivate(appDataFolder()); },
        .useKorean = &velto::useKorean,
        .registerLicenses =
            [] {
                registerLibraryLicenses();
                registerFontLicenses();
                registerIconLicense();
            },
        .initializeBackend = &SupabaseSetup::initialize,
        .window = std::make_shared<UnsupportedWidgetWindow>(),
        .appearancePrefs = std::make_shared<SharedAppearancePrefs>(),
        .fontPrefs = std::make_shared<SharedFontPrefs>(),
        .widgetPrefs = std::make_shared<SharedWidgetPrefs>(),
    };
}

void useKorean()
{
    // Set on each call, while the translators below are installed only once.
    QLocale::setDefault(koreanLocale());
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    // The application owns the translator, which must outlive this function to keep serving texts.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(koreanLocale(), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("velto: Qt's Korean texts (qtbase_ko.qm) are missing; its own texts stay in English");
    // Asked before Qt's file, for what that file leaves in English.
    QCoreApplication::installTranslator(new QtKoreanTexts(QCoreApplication::instance()));
}

// Takes the steps by value, so the coroutine's frame keeps the functions and services alive while
// it is suspended.
QCoro::Task<Startup> prepareStartup(StartupSteps steps)
{
    // Runs before the preferences and the backend touch any files in the data folder.
    steps.keepFilesPrivate();
    steps.useKorean();
    steps.registerLicenses();
    std::unique_ptr<backend::SupabaseClient> backendClient;
    // Covers the backend step alone. An exception from another step, or one not derived from
    // std::exception, reaches whoever awaits the task.
    try {
        backendClient = co_await steps.initializeBackend();
    } catch (const std::exception &failure) {
        // The client is still null here, which later steps treat as local-only use.
        qWarning("velto: the backend client could not be brought up (%s); starting without it", failure.what());
    }
    // Clicks go to the window as usual; on this host the call does nothing.
    co_await steps.window->setPassThrough(false);
    // Each load finishes before the next begins, and all three before the result is returned, so
    // the first frame does not have to change its look.
    const Appearance appearance = co_await steps.appearancePrefs->load();
    const AppFont font = co_await steps.fontPrefs->load();
    const WidgetSettings widget = co_await steps.widgetPrefs->load();
    co_return Startup{.settings = {.appearance = appearance, .font = font, .widget = widget},
                      .backendClient = std::move(backendClient)};
}

// The lambda holds a shared pointer while the provider hands out a raw one, so the client lives as
// long as some copy of that override does. Without a client the provider yields null.
std::vector<state::Override> startupOverrides(const StartupSettings &settings,
                                              std::shared_ptr<backend::SupabaseClient> backendClient)
{
    return {
        state::overrideValue(initialAppearanceProvider, settings.appearance),
        state::overrideValue(initialFontProvider, settings.font),
        state::overrideValue(initialWidgetSettingsProvider, settings.widget),
        state::overrideWith(backendClientProvider, [backendClient](state::Ref &) { return backendClient.get(); }),
    };
}

} // namespace velto
