#pragma once

#include "models/app_font.h"
#include "models/appearance.h"
#include "models/event_theme.h"
#include "services/prefs/appearance_prefs.h"
#include "services/prefs/font_prefs.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <memory>

// The chosen look and font. The stored values are read once, before the state graph exists, and
// come in as the initial providers' values; the notifiers never read the store.
namespace velto {

class DesktopColorScheme;
class DesktopMotion;

extern const state::Provider<std::shared_ptr<AppearancePrefs>> appearancePrefsProvider;
// The default look; replaced at start-up by the stored one.
extern const state::Provider<Appearance> initialAppearanceProvider;

// The look in use. A change is in effect at once and saves only the part it changes, so that
// another instance of the program choosing the other part is not undone. The task it gives tells
// whether the store keeps the change, and may be dropped by a caller that need not know.
class AppearanceNotifier final : public state::Notifier<Appearance>
{
public:
    Appearance build(state::Ref &ref) override;
    QCoro::Task<bool> setChoice(VeltoThemeChoice choice);
    QCoro::Task<bool> setMode(ThemeMode mode);

private:
    [[nodiscard]] QCoro::Task<bool> set(AppearanceChanges part);
};

extern const state::NotifierProvider<AppearanceNotifier> appearanceProvider;

extern const state::Provider<std::shared_ptr<FontPrefs>> fontPrefsProvider;
// gowunBatang; replaced at start-up by the stored font.
extern const state::Provider<AppFont> initialFontProvider;

// The chosen font. A change is in effect at once and saved without waiting.
class FontChoiceNotifier final : public state::Notifier<AppFont>
{
public:
    AppFont build(state::Ref &ref) override;
    void set(AppFont font);
};

extern const state::NotifierProvider<FontChoiceNotifier> fontChoiceProvider;
// The font in use.
extern const state::Provider<AppFont> appFontProvider;

// Whether the desktop asks for light or dark windows, which the system theme mode follows.
class DesktopBrightnessNotifier final : public state::Notifier<Brightness>
{
public:
    DesktopBrightnessNotifier();
    ~DesktopBrightnessNotifier() override;

    Brightness build(state::Ref &ref) override;

private:
    std::unique_ptr<DesktopColorScheme> m_scheme;
};

extern const state::NotifierProvider<DesktopBrightnessNotifier> desktopBrightnessProvider;

// Whether animations should jump to their end: the environment's or the desktop's wish.
class ReducedMotionNotifier final : public state::Notifier<bool>
{
public:
    ReducedMotionNotifier();
    ~ReducedMotionNotifier() override;

    bool build(state::Ref &ref) override;

private:
    std::unique_ptr<DesktopMotion> m_motion;
};

extern const state::NotifierProvider<ReducedMotionNotifier> reducedMotionProvider;

} // namespace velto
