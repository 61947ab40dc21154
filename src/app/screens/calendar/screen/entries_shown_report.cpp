#include "entries_shown_report.h"

#include "screens/calendar/month/narrow_day_cell.h"
#include "screens/calendar/month/wide_day_cell.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

namespace velto {

namespace {

// Whether the widget is a day cell, and then whether it holds entries.
[[nodiscard]] std::optional<bool> dayCellHoldsEntries(const QObject *widget)
{
    if (const auto *wide = qobject_cast<const WideDayCell *>(widget))
        return !wide->cellData().events.isEmpty();
    if (const auto *narrow = qobject_cast<const NarrowDayCell *>(widget))
        return !narrow->cellData().events.isEmpty();
    return std::nullopt;
}

// Sees every event of the application until a day cell of the calendar with entries is painted.
class EntriesShownReport : public QObject
{
public:
    explicit EntriesShownReport(QWidget &calendar) : QObject(&calendar), m_calendar(calendar) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const std::optional<bool> entries = dayCellHoldsEntries(watched);
        if (!entries || !m_calendar.isAncestorOf(static_cast<QWidget *>(watched)))
            return false;
        // Queued: the paint pass draws the rest of the window and hands the frame over first.
        if (!std::exchange(m_drawn, true))
            QMetaObject::invokeMethod(
                this, [] { print(kCalendarDrawnPrefix); }, Qt::QueuedConnection);
        if (*entries) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    print(kEntriesShownPrefix);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void print(const char *prefix)
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%s%lld\n", prefix,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    }

    QWidget &m_calendar;
    bool m_drawn = false;
};

} // namespace

void reportEntriesShown(QWidget &calendar)
{
    if (qEnvironmentVariableIsSet(kEntriesShownVariable))
        QCoreApplication::instance()->installEventFilter(new EntriesShownReport(calendar));
}

} // namespace velto
