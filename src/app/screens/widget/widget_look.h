#pragma once

#include "desktop_widget_rules.h"
#include "theme/app_text_style.h"

#include <QColor>
#include <QList>

namespace velto {

// How the card's day cells and weekday letters stand out while it is see-through: a soft shadow
// and heavier numbers.
struct WidgetLook {
    bool seeThrough = false;
    QList<TextShadow> shadows;

    [[nodiscard]] static WidgetLook of(double opacity)
    {
        if (!isSeeThrough(opacity))
            return {};
        return {.seeThrough = true, .shadows = {TextShadow{QColor(0, 0, 0, 64), QPointF(0, 1), 2}}};
    }

    friend bool operator==(const WidgetLook &, const WidgetLook &) = default;
};

} // namespace velto
