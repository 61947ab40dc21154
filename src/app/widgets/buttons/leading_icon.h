#pragma once

#include "widgets/icons/icon.h"

#include <optional>

class QColor;
class QPainter;

namespace velto {

// The icon a button may show just before its label, in the label's colour, with a gap of its own
// between the two.
class LeadingIcon
{
public:
    explicit LeadingIcon(int gap) : m_gap(gap) {}

    void set(Icon icon, int size);
    [[nodiscard]] bool isSet() const { return m_icon.has_value(); }
    // The icon and the gap after it; none without an icon.
    [[nodiscard]] int width() const { return m_icon ? m_size + m_gap : 0; }
    [[nodiscard]] int height() const { return m_icon ? m_size : 0; }

    // Paints the icon from `left`, centred in a line `lineHeight` high; gives where the label
    // starts.
    double paint(QPainter &painter, double left, int lineHeight, const QColor &ink) const;

private:
    int m_gap;
    std::optional<Icon> m_icon;
    int m_size = 0;
};

} // namespace velto
