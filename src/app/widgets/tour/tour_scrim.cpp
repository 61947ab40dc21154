/*
 * Paints a translucent black layer over the whole widget with one rounded opening and an
 * accent-coloured ring. setHole() keeps whether there is an opening and hands its rectangle to the
 * animated value, which glides or jumps there. paintEvent() draws the value as it stands at that
 * moment, while hole() answers with the target.
 */
#include "tour_scrim.h"

#include "theme/theme_scope.h"
#include "theme/velto_colors.h"
#include "tour_geometry.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QColor kScrim(0, 0, 0, 184);
constexpr double kRingWidth = 2.5;

} // namespace

TourScrim::TourScrim(QWidget *parent) : QWidget(parent), m_shown(QRectF(), holeGlide, QEasingCurve::OutCubic, this)
{
    setObjectName(u"tour-scrim"_s);
}

void TourScrim::setHole(const std::optional<QRectF> &hole, bool glide)
{
    // Read before the flag is overwritten: without a hole the animated value rests on an empty
    // rectangle, and a glide would grow out of that.
    const bool had = m_hasHole;
    m_hasHole = hole.has_value();
    if (!hole) {
        m_shown.jumpTo(QRectF());
        update();
        return;
    }
    // The first hole of a tour appears where it belongs.
    if (glide && had)
        m_shown.setTarget(*hole);
    else
        m_shown.jumpTo(*hole);
    update();
}

std::optional<QRectF> TourScrim::hole() const
{
    return m_hasHole ? std::optional<QRectF>(m_shown.target()) : std::nullopt;
}

void TourScrim::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath dimmed;
    dimmed.addRect(QRectF(rect()));
    if (!m_hasHole) {
        painter.fillPath(dimmed, kScrim);
        return;
    }
    const QRectF hole = m_shown.value();
    const double radius = tourGeometry::holeRadius(hole);
    QPainterPath cutOut;
    cutOut.addRoundedRect(hole, radius, radius);
    painter.fillPath(dimmed.subtracted(cutOut), kScrim);
    painter.setPen(QPen(velto(this).accent, kRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cutOut);
}

} // namespace velto
