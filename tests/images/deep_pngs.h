#pragma once

#include <QByteArray>
#include <QSize>

#include <functional>
#include <optional>

namespace velto::test {

// A PNG of 16 bits a channel, written row by row through libpng so that even a large one never
// exists whole in memory.
struct DeepPng {
    QSize size;
    int colourType = 0; // a PNG_COLOR_TYPE_*
    bool interlaced = false;
    std::optional<double> gamma; // the gAMA chunk's file gamma
    // Fills row y: the values of every pixel's channels, in the colour type's order.
    std::function<void(int y, quint16 *values)> row;
};

[[nodiscard]] QByteArray deepPng(const DeepPng &picture);

} // namespace velto::test
