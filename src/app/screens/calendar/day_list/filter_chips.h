#pragma once

#include "day_event_counts.h"
#include "models/event_theme.h"
#include "widgets/lists/keyed_item.h"
#include "widgets/scroll/sideways_strip.h"

#include <QColor>

#include <optional>

namespace velto {

class KeyedList;

// The row of theme filters over the day's entries: "전체", one pill per theme with its count,
// and "빛깔 추가"; it scrolls sideways when it does not fit.
class FilterChips : public SidewaysStrip
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;

    FilterChips(const QList<EventTheme> &themes, const std::optional<QString> &filter, const DayEventCounts &counts,
                QWidget *parent = nullptr);

    // Shows new inputs. A theme listed before keeps its pill, which changes in place: the row stays
    // where it was scrolled to, and a pill's new look glides.
    void setChips(const QList<EventTheme> &themes, const std::optional<QString> &filter, const DayEventCounts &counts);

Q_SIGNALS:
    // A pill was tapped: its theme id, none for "전체".
    void chosen(const std::optional<QString> &themeId);

private:
    // What a pill shows; a pill listed again changes in place, so that its new look glides.
    struct PillInputs {
        QString label;
        std::optional<QColor> color;
        bool selected = false;
        int count = 0;

        friend bool operator==(const PillInputs &, const PillInputs &) = default;
    };

    // The pill of a theme, or of "전체" without one.
    [[nodiscard]] KeyedItem pill(const QString &key, const std::optional<QString> &themeId, const PillInputs &inputs);

    KeyedList *m_pills;
};

} // namespace velto
