#pragma once

#include "theme/app_theme.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace velto::test {

// A window's size and look for a picture: wide and narrow, light and dark.
struct RenderLook {
    QSize size;
    bool dark = false;

    // "-1280x720-light", to end the picture's name.
    [[nodiscard]] QString suffix() const;
    // The default palette and font in this look's brightness.
    [[nodiscard]] AppTheme theme() const;
};

// The four looks every screen is drawn in.
inline constexpr std::array<RenderLook, 4> kRenderLooks{RenderLook{{1280, 720}, false}, RenderLook{{1280, 720}, true},
                                                        RenderLook{{400, 800}, false}, RenderLook{{400, 800}, true}};

// The four looks as the parameters of a parameterised test.
[[nodiscard]] inline auto everyRenderLook()
{
    return ::testing::ValuesIn(kRenderLooks);
}

// Writes what `draw` gives in each of the four looks to the renders folder as "<name><suffix>".
void saveRenders(const QString &name, const std::function<QImage(const RenderLook &)> &draw);

} // namespace velto::test
