#pragma once

#include "models/event.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "support/test_records.h"
#include "theme/app_theme.h"
#include "theme/theme_scope.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// A window in the light morning look for one calendar view, with motion reduced.
class CalendarViewTest : public ::testing::Test
{
protected:
    [[nodiscard]] static AppTheme lightTheme()
    {
        return AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard);
    }
    [[nodiscard]] static AppTheme darkTheme() { return AppTheme::dark(VeltoThemeChoice::morning, AppFont::pretendard); }

    // Puts the view into the window at the given size and shows it.
    template <typename W>
    W *show(W *view, QSize size, const AppTheme &theme = lightTheme())
    {
        setTheme(m_window.get(), theme);
        view->setParent(m_window.get());
        view->setGeometry(QRect(QPoint(0, 0), size));
        m_window->resize(size);
        m_window->show();
        view->show();
        settleEvents();
        return view;
    }

    [[nodiscard]] static Event entry(const QString &title, QDate day, bool done = false)
    {
        Event event = plainEvent(title, QDateTime(day, QTime(9, 0)));
        event.done = done;
        return event;
    }

    ReducedMotion m_reducedMotion;
    Pointer m_pointer;
    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();
};

} // namespace velto::test
