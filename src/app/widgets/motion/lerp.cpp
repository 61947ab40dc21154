/*
 * Blends colours and rectangles by applying the plain number blend to each of their parts.
 */
#include "lerp.h"

#include <QtMath>

namespace velto {

namespace {

int channel(double from, double to, double t)
{
    // An easing curve may overshoot: from 200 to 255 at t = 1.2 gives 266, which is held at 255.
    return qBound(0, qRound(lerp(from, to, t)), 255);
}

} // namespace

QColor lerp(const QColor &from, const QColor &to, double t)
{
    const QRgb a = from.rgba();
    const QRgb b = to.rgba();
    return QColor(channel(qRed(a), qRed(b), t), channel(qGreen(a), qGreen(b), t), channel(qBlue(a), qBlue(b), t),
                  channel(qAlpha(a), qAlpha(b), t));
}

QRectF lerp(const QRectF &from, const QRectF &to, double t)
{
    return {lerp(from.x(), to.x(), t), lerp(from.y(), to.y(), t), lerp(from.width(), to.width(), t),
            lerp(from.height(), to.height(), t)};
}

} // namespace velto
