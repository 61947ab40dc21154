#pragma once

#include <QJsonValue>

#include <optional>

namespace velto {

// Where a candidate was read on its picture, as fractions of the picture's width and height from
// its top-left corner: x + w and y + h never pass 1, w is at least 0.02 and h at least 0.01.
struct CaptureBox {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    // A box from an object of four finite numbers, clamped into the picture; none for anything
    // else and for a box that is too thin once clamped.
    [[nodiscard]] static std::optional<CaptureBox> fromJson(const QJsonValue &value);

    // A NaN is never equal, as the doubles compare.
    friend bool operator==(const CaptureBox &, const CaptureBox &) = default;
};

} // namespace velto
