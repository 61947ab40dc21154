#pragma once

#include "bubble_spec.h"

#include <QWidget>

#include <functional>

namespace velto {

struct AppTheme;

// The view of a poll message, given by whoever draws polls; the room's stamp comes with it. The
// maker may bring `previous`, the view the message had before (or null), up to date instead.
using PollBubbleMaker =
    std::function<QWidget *(const BubbleSpec &spec, const BubbleActions &actions, QWidget *stamp, QWidget *previous)>;

// The view of one message by its kind, with its stamp beside it: a poll (when a poll view is
// given), a plan, an event card, else a text bubble, which every deleted message and every
// message missing its payload gets. Mine lean right with the stamp on their left, others' left.
// `previous` is the view the message had, which a poll's maker may keep.
[[nodiscard]] QWidget *makeMessageBubble(const BubbleSpec &spec, const BubbleActions &actions, const AppTheme &theme,
                                         const PollBubbleMaker &pollBubble, QWidget *previous);

} // namespace velto
