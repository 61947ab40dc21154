#pragma once

#include "desktop_widget_rules.h"
#include "theme/app_text_style.h"

#include <QColor>
#include <QFont>
#include <QList>

#include <algorithm>

namespace velto {

// How the card's texts stand out while it is see-through: a soft shadow and one weight heavier.
struct WidgetLook {
    bool seeThrough = false;
    QList<TextShadow> shadows;

    [[nodiscard]] static WidgetLook of(double opacity)
    {
        if (!isSeeThrough(opacity))
            return {};
        return {.seeThrough = true, .shadows = {TextShadow{QColor(0, 0, 0, 64), QPointF(0, 1), 2}}};
    }

    [[nodiscard]] QFont::Weight bump(QFont::Weight weight) const
    {
        if (!seeThrough)
            return weight;
        return static_cast<QFont::Weight>(std::min<int>(weight + 100, QFont::Black));
    }

    friend bool operator==(const WidgetLook &, const WidgetLook &) = default;
};

} // namespace velto
