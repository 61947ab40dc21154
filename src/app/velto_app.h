#pragma once

#include "models/app_font.h"
#include "models/appearance.h"
#include "models/event_theme.h"
#include "theme/app_theme.h"

#include <QWidget>

#include <chrono>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class AuthGate;

// The program's root view in one window: puts the chosen look, mode and font in force (the desktop's
// light or dark setting when the mode follows the system), in Korean, with the desktop's wish for
// less motion, and shows the gate as its home. Around the gate is the window's navigator, where
// sheets and dialogs open, and over it the window's message bar.
class VeltoApp : public QWidget
{
    Q_OBJECT

public:
    // How long a new look takes to blend in.
    static constexpr std::chrono::milliseconds themeFade{200};

    explicit VeltoApp(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] AuthGate *gate() const { return m_gate; }
    // The theme of the look in force.
    [[nodiscard]] static AppTheme themeFor(const Appearance &appearance, AppFont font, Brightness desktop);

private:
    void applyLook(const AppTheme &theme);

    AuthGate *m_gate = nullptr;
};

} // namespace velto
