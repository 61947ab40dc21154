/*
 * Draws a turning arc as a busy mark and builds the padded box that centres one in a layout. An
 * endless animation supplies an angle from 0 to 360, each change asks for a repaint, and painting
 * turns that angle into the place where the arc starts. Showing starts the turn and hiding stops
 * it, so a hidden circle costs no ticks.
 */
#include "progress_circle.h"

#include "theme/theme_scope.h"
#include "widgets/motion/reduced_motion.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace velto {

namespace {
constexpr int kTurnMs = 1000;
// Qt's angles are sixteenths of a degree.
constexpr int kArcSpan = 270 * 16;
} // namespace

ProgressCircle::ProgressCircle(int size, double strokeWidth, ThemeColor color, QWidget *parent)
    : QWidget(parent), m_size(size), m_strokeWidth(strokeWidth), m_color(color), m_turn(new QVariantAnimation(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(kTurnMs);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressCircle::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Asked here instead of going through play(), since an endless loop has no end to jump to.
    if (!reducedMotion())
        m_turn->start();
}

void ProgressCircle::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_turn->stop();
}

void ProgressCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color.resolve(*themeOf(this)), m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const double inset = m_strokeWidth / 2;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // An angle of 90 gives a start of 0, which is 3 o'clock: a quarter turn clockwise from the
    // top.
    const int start = 90 * 16 - qRound(m_turn->currentValue().toDouble() * 16);
    painter.drawArc(circle, start, -kArcSpan);
}

QWidget *loadingBox(int margin)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, margin, 0, margin);
    column->addWidget(new ProgressCircle(28, 2.5, &AppColorScheme::onSurface), 0, Qt::AlignCenter);
    return box;
}

} // namespace velto
