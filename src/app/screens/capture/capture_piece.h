#pragma once

#include "widgets/lists/keyed_item.h"

#include <concepts>
#include <utility>

namespace velto {

// A piece of a capture view for a keyed list: made by `make` from the value it was listed with, and
// made again only when `inputs`, what of the value it shows, change. Meanwhile the list keeps it as
// it is, with its hover and focus.
template <std::equality_comparable Inputs, std::invocable Make>
[[nodiscard]] KeyedItem capturePiece(QString key, Inputs inputs, Make make)
{
    return KeyedItem(std::move(key), std::move(inputs), [make = std::move(make)](const Inputs &) { return make(); });
}

} // namespace velto
