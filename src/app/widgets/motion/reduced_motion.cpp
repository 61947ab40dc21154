/*
 * Keeps one process-wide flag for reduced motion and starts animations according to it.
 */
#include "reduced_motion.h"

#include <QAbstractAnimation>

namespace velto {

namespace {

bool &reducedFlag()
{
    static bool reduced = false;
    return reduced;
}

} // namespace

bool reducedMotion()
{
    return reducedFlag();
}

void setReducedMotion(bool reduced)
{
    reducedFlag() = reduced;
}

void play(QAbstractAnimation *animation)
{
    // Started first even when it is to be skipped: an animation that never ran would not emit
    // finished().
    animation->start();
    if (reducedMotion())
        animation->setCurrentTime(animation->totalDuration());
}

} // namespace velto
