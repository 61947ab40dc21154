/*
 * Animates two discs up from behind a line, with m_rise as the one clock. The first showEvent
 * starts it; progress gives how far it has come, and paintEvent derives the discs' height,
 * distance and opacity from that. drawingBox gives the painting and the horizon's placing the same
 * geometry, so the line stays where the discs are cut off.
 */
#include "rising_logo.h"

#include "theme/theme_scope.h"
#include "widgets/logo_mark.h"
#include "widgets/motion/transition.h"

#include <QPainter>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kHorizonHeight = 1.2;

// The line the discs rise from.
class Horizon : public QWidget
{
public:
    explicit Horizon(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"horizon"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, width(), kHorizonHeight), velto(this).outline);
    }
};

} // namespace

RisingLogo::RisingLogo(int size, QWidget *parent)
    : QWidget(parent), m_size(size), m_horizon(new Horizon(this)),
      m_rise(new Transition(std::chrono::milliseconds(900), QEasingCurve::OutCubic, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize RisingLogo::sizeHint() const
{
    // Two thirds of the size for the logo plus the line, rounded up: a size of 90 gives 61.2, so
    // 62.
    return {horizonWidth, qCeil(m_size / 1.5 + kHorizonHeight)};
}

QSize RisingLogo::minimumSizeHint() const
{
    return {m_size, sizeHint().height()};
}

void RisingLogo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A narrow window shortens the horizon, never the logo.
    const int horizon = qMin(horizonWidth, width());
    m_horizon->setGeometry((width() - horizon) / 2, qFloor(drawingBox().bottom()), horizon, qCeil(kHorizonHeight));
}

double RisingLogo::progress() const
{
    return m_started ? m_rise->progress() : 0.0;
}

QRectF RisingLogo::drawingBox() const
{
    const double w = m_size;
    return {(width() - w) / 2, 0, w, w / 1.5};
}

void RisingLogo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows, such as a return to the page, find the flag set and don't replay the rise.
    if (std::exchange(m_started, true))
        return;
    m_rise->start();
}

void RisingLogo::paintEvent(QPaintEvent *)
{
    const QRectF box = drawingBox();
    const double t = qBound(0.0, progress(), 1.0);
    const double w = box.width();
    const double h = box.height();
    const double r = h / 2;
    // For a size of 90, h is 60 and r is 30. At t = 0 the discs stand 27 further out each and y is
    // 30 + 63 = 93, so their tops, at 63, lie below the clip's edge at 60. At t = 1 spread is 0
    // and y is 30, and they fill the box's height.
    const double spread = (1 - t) * r * 0.9;
    const double y = box.top() + r + (1 - t) * h * 1.05;
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    // Nothing below the horizon; the discs may overflow the box above and to the sides.
    painter.setClipRect(QRectF(box.left() - w, box.top() - 2 * h, 3 * w, 3 * h));
    painter.setOpacity(t);
    LogoMark::paintDiscs(painter, QPointF(box.left() + r - spread, y), QPointF(box.right() - r + spread, y), r,
                         colors.markGold, colors.markBlue);
}

} // namespace velto
