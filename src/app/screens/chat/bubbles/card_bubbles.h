#pragma once

#include "bubble_spec.h"

#include <QWidget>

namespace velto {

struct AppTheme;

// An event card shared in the room: the card with, on others' cards, the note of a clash with my
// calendar and "내 일정에 담기", or that it is in my calendar already.
[[nodiscard]] QWidget *makeCardBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme);

// A plan proposal: on mine who accepted it or that it waits; on others' that I accepted it, or a
// clash note and "참석하기".
[[nodiscard]] QWidget *makePlanBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme);

} // namespace velto
