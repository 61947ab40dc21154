#include "velto_app.h"

#include "models/korean_format.h"
#include "providers/look/look_providers.h"
#include "screens/shell/auth_gate.h"
#include "state/state.h"
#include "theme/theme_scope.h"
#include "widgets/cross_fade.h"
#include "widgets/feedback/message_bar.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/state_scope.h"
#include "widgets/motion/reduced_motion.h"

#include <QVBoxLayout>

namespace velto {

VeltoApp::VeltoApp(state::Container &container, QWidget *parent) : QWidget(parent)
{
    setLocale(koreanLocale());
    setAutoFillBackground(true);
    state::Watcher *watcher = container.watcher(this);
    watcher->watchAll(appearanceProvider, appFontProvider, desktopBrightnessProvider,
                      [this](const Appearance &appearance, AppFont font, Brightness desktop) {
                          applyLook(themeFor(appearance, font, desktop));
                      });
    watcher->watch(reducedMotionProvider, [](bool reduced) { setReducedMotion(reduced); });

    // The desktop widget never takes the home page here: this host has no widget window, so the
    // widget mode stays off. Sheets and dialogs open over the whole window, above the gate.
    m_gate = new AuthGate(container);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(new Navigator(m_gate));
    new MessageBar(container.scheduler(), this);
    setStateScope(this, container);
}

AppTheme VeltoApp::themeFor(const Appearance &appearance, AppFont font, Brightness desktop)
{
    Brightness brightness = desktop;
    if (appearance.mode == ThemeMode::light)
        brightness = Brightness::light;
    else if (appearance.mode == ThemeMode::dark)
        brightness = Brightness::dark;
    AppTheme theme = brightness == Brightness::dark ? AppTheme::dark(appearance.choice, font)
                                                    : AppTheme::light(appearance.choice, font);
    // The desktop's own text size reaches Qt as its font resolution, so the system scale is unset.
    theme.textScale = font.spec().textScale(std::nullopt).value_or(1.0);
    return theme;
}

void VeltoApp::applyLook(const AppTheme &theme)
{
    crossFade(this, themeFade);
    // Dialogs, menus and tool tips outside this view take the look from the application.
    setAppTheme(theme);
    setTheme(this, theme);
}

} // namespace velto
