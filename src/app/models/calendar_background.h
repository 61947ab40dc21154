#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace velto {

// What CalendarBackground::copyWith changes; a field left out stays.
struct CalendarBackgroundChanges {
    std::optional<QString> fileName;
    std::optional<double> dim;
    std::optional<bool> blur;
    std::optional<double> zoom;
    std::optional<double> alignX;
    std::optional<double> alignY;
};

// A background picture and how it is shown. Stored values are taken as they are; copies bring
// every number back into its range.
struct CalendarBackground {
    std::optional<QString> fileName; // in the local photo folder; none means no picture
    double dim = 0.35;               // opacity of the black veil, 0..0.8
    bool blur = false;
    double zoom = 1.0;   // beyond covering the area, 1..3
    double alignX = 0.0; // -1 left .. 1 right
    double alignY = 0.0; // -1 top .. 1 bottom

    // The picture cannot be removed here: a background without one is a new default value.
    [[nodiscard]] CalendarBackground copyWith(const CalendarBackgroundChanges &changes) const;

    friend bool operator==(const CalendarBackground &, const CalendarBackground &) = default;
};

[[nodiscard]] size_t qHash(const CalendarBackground &background, size_t seed = 0) noexcept;

} // namespace velto
