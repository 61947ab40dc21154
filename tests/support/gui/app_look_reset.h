#pragma once

#include "theme/app_theme.h"
#include "theme/theme_scope.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include <gtest/gtest.h>

namespace velto::test {

// Gives each test the application's look as the process started with it. A test that runs the
// whole program leaves its theme, font and palette application-wide, and widgets made before they
// are in a themed window took them: a later test's sheet showed the fonts of the one before.
class AppLookReset final : public ::testing::EmptyTestEventListener
{
public:
    AppLookReset() : m_font(QApplication::font()), m_palette(QApplication::palette()) {}

    void OnTestStart(const ::testing::TestInfo &) override
    {
        setAppTheme(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
        QApplication::setFont(m_font);
        QApplication::setPalette(m_palette);
    }

private:
    QFont m_font;
    QPalette m_palette;
};

} // namespace velto::test
