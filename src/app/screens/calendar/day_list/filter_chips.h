#pragma once

#include "day_event_counts.h"
#include "models/event_theme.h"

#include <QScrollArea>

#include <optional>

namespace velto {

class CategoryPill;

// The row of theme filters over the day's entries: "전체", one pill per theme with its count,
// and "빛깔 추가"; it scrolls sideways when it does not fit.
class FilterChips : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;

    FilterChips(const QList<EventTheme> &themes, const std::optional<QString> &filter, const DayEventCounts &counts,
                QWidget *parent = nullptr);

Q_SIGNALS:
    // A pill was tapped: its theme id, none for "전체".
    void chosen(const std::optional<QString> &themeId);
};

} // namespace velto
