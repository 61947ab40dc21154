#pragma once

#include "models/event.h"
#include "support/gui/screen_fixture.h"
#include "support/test_records.h"

#include <QWidget>

namespace velto::test {

// Calendar views laid at the top left of the program's window, in the light morning look with
// Pretendard.
class CalendarViewTest : public ScreenTest
{
protected:
    CalendarViewTest()
    {
        m_look = lightTheme(AppFont::pretendard);
        showPage();
    }

    // Puts the view on the window's page at the given size, the window at that size too.
    template <typename W>
    W *place(W *view, QSize size)
    {
        return place(view, size, m_look);
    }
    template <typename W>
    W *place(W *view, QSize size, const AppTheme &theme)
    {
        setTheme(m_window.get(), theme);
        view->setParent(m_page);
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
};

} // namespace velto::test
