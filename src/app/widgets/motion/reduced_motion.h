#pragma once

class QAbstractAnimation;

// Movement on screen, and the wish of some people to have less of it.
namespace velto {

// Whether animations jump to their end. Off until the app root puts the desktop's wish in force.
[[nodiscard]] bool reducedMotion();
void setReducedMotion(bool reduced);

// Starts the animation, or with reduced motion sets it to its end at once; either way its values
// and its finished() arrive as if it had run.
void play(QAbstractAnimation *animation);

} // namespace velto
