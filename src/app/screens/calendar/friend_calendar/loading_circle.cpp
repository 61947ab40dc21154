/*
 * Paints a BusyRing in the middle of a fixed-height strip and lets it turn only while the widget
 * is shown.
 */
#include "loading_circle.h"

#include "theme/theme_scope.h"
#include "widgets/buttons/busy_ring.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kSide = 36;
constexpr int kHeight = 96;
constexpr double kStroke = 3.5;
} // namespace

LoadingCircle::LoadingCircle(QWidget *parent) : QWidget(parent), m_ring(new BusyRing(this))
{
    setObjectName(u"friend-cal-loading"_s);
    setFixedHeight(kHeight);
}

void LoadingCircle::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ring->setSpinning(true);
}

void LoadingCircle::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Stopped here so that a hidden circle does not go on animating.
    m_ring->setSpinning(false);
}

void LoadingCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRectF box(0, 0, kSide, kSide);
    // In a height of 96 the 36-px ring starts 30 px from the top.
    box.moveCenter(QRectF(rect()).center());
    m_ring->paint(painter, box, themeOf(this)->colorScheme.primary, kStroke);
}

} // namespace velto
