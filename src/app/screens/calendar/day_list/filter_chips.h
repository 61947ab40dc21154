#pragma once

#include "day_event_counts.h"
#include "models/event_theme.h"
#include "widgets/scroll/sideways_strip.h"

#include <optional>
#include <utility>
#include <vector>

namespace velto {

class CategoryPill;

// The row of theme filters over the day's entries: "전체", one pill per theme with its count,
// and "빛깔 추가"; it scrolls sideways when it does not fit.
class FilterChips : public SidewaysStrip
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;

    FilterChips(const QList<EventTheme> &themes, const std::optional<QString> &filter, const DayEventCounts &counts,
                QWidget *parent = nullptr);

    // Shows new inputs. While the themes are the same ones in the same order, their pills change in
    // place: the row stays where it was scrolled to, and a pill's new look glides.
    void setChips(const QList<EventTheme> &themes, const std::optional<QString> &filter, const DayEventCounts &counts);

Q_SIGNALS:
    // A pill was tapped: its theme id, none for "전체".
    void chosen(const std::optional<QString> &themeId);

private:
    void buildRow(const QList<EventTheme> &themes, const std::optional<QString> &filter, const DayEventCounts &counts);

    CategoryPill *m_all = nullptr;
    std::vector<std::pair<QString, CategoryPill *>> m_pills;
};

} // namespace velto
