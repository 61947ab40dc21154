/*
 * Provides the look and font in use and two wishes of the desktop, brightness and reduced motion.
 * The look and font start from the initial providers' values, change their state first and then
 * write to their stores. The desktop notifiers write nothing: they own an object that watches the
 * desktop, return its present value from build and pass its later changes on as state.
 */
#include "look_providers.h"

#include "background_save.h"
#include "services/window/desktop_color_scheme.h"
#include "services/window/desktop_motion.h"

namespace velto {

const state::Provider<std::shared_ptr<AppearancePrefs>> appearancePrefsProvider =
    state::provider<std::shared_ptr<AppearancePrefs>>(
        "appearancePrefsProvider", [](state::Ref &) { return std::make_shared<SharedAppearancePrefs>(); });

const state::Provider<Appearance> initialAppearanceProvider =
    state::provider<Appearance>("initialAppearanceProvider", [](state::Ref &) { return Appearance{}; });

Appearance AppearanceNotifier::build(state::Ref &ref)
{
    // Read and not watched: the initial value is a starting point, and a later change of it must
    // not rebuild the notifier over the user's choice.
    return ref.read(initialAppearanceProvider);
}

QCoro::Task<bool> AppearanceNotifier::setChoice(VeltoThemeChoice choice)
{
    return set({.choice = choice});
}

QCoro::Task<bool> AppearanceNotifier::setMode(ThemeMode mode)
{
    return set({.mode = mode});
}

QCoro::Task<bool> AppearanceNotifier::set(AppearanceChanges part)
{
    // The part names just the fields to change. From setMode it carries a mode and no choice, so
    // next keeps the current choice, and the store is handed the mode alone.
    const Appearance next = state().copyWith(part);
    if (next == state())
        co_return true;
    // Comes before the first co_await, so the new look is in effect when the caller gets the task
    // back, even if it drops that task.
    setState(next);
    const std::shared_ptr<AppearancePrefs> prefs = container().read(appearancePrefsProvider);
    co_return co_await savedBy(prefs, part);
}

const state::NotifierProvider<AppearanceNotifier> appearanceProvider =
    state::notifierProvider<AppearanceNotifier>("appearanceProvider");

const state::Provider<std::shared_ptr<FontPrefs>> fontPrefsProvider = state::provider<std::shared_ptr<FontPrefs>>(
    "fontPrefsProvider", [](state::Ref &) { return std::make_shared<SharedFontPrefs>(); });

const state::Provider<AppFont> initialFontProvider =
    state::provider<AppFont>("initialFontProvider", [](state::Ref &) { return AppFont(AppFont::gowunBatang); });

AppFont FontChoiceNotifier::build(state::Ref &ref)
{
    return ref.read(initialFontProvider);
}

void FontChoiceNotifier::set(AppFont font)
{
    if (font == state())
        return;
    setState(font);
    // The result of the write is not reported: a font that could not be saved stays in use until
    // the program ends.
    saveInBackground(container().read(fontPrefsProvider), font);
}

const state::NotifierProvider<FontChoiceNotifier> fontChoiceProvider =
    state::notifierProvider<FontChoiceNotifier>("fontChoiceProvider");

const state::Provider<AppFont> appFontProvider =
    state::provider<AppFont>("appFontProvider", [](state::Ref &ref) { return ref.watch(fontChoiceProvider); });

// Constructor and destructor are defined here because the header only forward-declares
// DesktopColorScheme, and unique_ptr needs the complete type to delete it.
DesktopBrightnessNotifier::DesktopBrightnessNotifier() = default;
DesktopBrightnessNotifier::~DesktopBrightnessNotifier() = default;

Brightness DesktopBrightnessNotifier::build(state::Ref &)
{
    // A rebuild replaces the earlier object, which takes its connection with it.
    m_scheme = std::make_unique<DesktopColorScheme>();
    // The watcher itself is the context object, so the connection ends with it. As this notifier
    // owns the watcher, the lambda's this cannot outlive the notifier.
    QObject::connect(m_scheme.get(), &DesktopColorScheme::changed, m_scheme.get(),
                     [this](Brightness brightness) { setState(brightness); });
    return m_scheme->brightness();
}

const state::NotifierProvider<DesktopBrightnessNotifier> desktopBrightnessProvider =
    state::notifierProvider<DesktopBrightnessNotifier>("desktopBrightnessProvider");

ReducedMotionNotifier::ReducedMotionNotifier() = default;
ReducedMotionNotifier::~ReducedMotionNotifier() = default;

bool ReducedMotionNotifier::build(state::Ref &)
{
    // Owned and connected in the same way as the colour scheme above: the connection lasts as long
    // as this object, and a rebuild starts with a new one.
    m_motion = std::make_unique<DesktopMotion>();
    QObject::connect(m_motion.get(), &DesktopMotion::changed, m_motion.get(),
                     [this](bool reduced) { setState(reduced); });
    return m_motion->isReduced();
}

const state::NotifierProvider<ReducedMotionNotifier> reducedMotionProvider =
    state::notifierProvider<ReducedMotionNotifier>("reducedMotionProvider");

} // namespace velto
