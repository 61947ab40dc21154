/*
 * Draws progress as an arc over a full track and can mark a full ring with a check or a badge. The
 * widget keeps the progress as given, which decides whether the ring is full, and an animated copy
 * held within 0 to 1, which is what gets painted. A change moves the animated copy and updates the
 * marks at once, so a mark can appear while the arc is still gliding. The painting itself is a
 * free function that works on a painter and canvas size handed to it.
 */
#include "progress_ring.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon_view.h"
#include "widgets/photo/photo_label.h"

#include <QConicalGradient>
#include <QPainter>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QColor kBlend = QColor::fromRgba(0xFFF2B58A);
constexpr double kCheckShare = 0.5;
constexpr int kBadgeSize = 14;
constexpr double kBadgeRing = 2;
constexpr int kBadgeCheck = 8;

double clampedProgress(double progress)
{
    return qBound(0.0, progress, 1.0);
}

// The small gold disc with a check at the ring's corner.
class RingBadge final : public QWidget
{
public:
    explicit RingBadge(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"ring-badge"_s);
        setFixedSize(kBadgeSize, kBadgeSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        const QColor gold = theme->velto.markGold;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme->scaffoldBackground, kBadgeRing));
        painter.setBrush(gold);
        const double inset = kBadgeRing / 2;
        painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        // Centres the check: (14 - 8) / 2 leaves 3 pixels on each side.
        const double offset = (kBadgeSize - kBadgeCheck) / 2.0;
        paintIcon(painter, Icon::check, QRectF(offset, offset, kBadgeCheck, kBadgeCheck), friendInk(gold));
    }
};

} // namespace

void paintProgressRing(QPainter &painter, QSizeF canvas, const RingPaint &ring)
{
    // The inset is taken off the whole side, half at each edge, and the pen straddles its path, so
    // the stroke comes off too. A canvas of 40 with inset 4 and stroke 6 gives side 36 and
    // diameter 30, placed at 5; the ring's outer edge then lies 2 from the canvas edge.
    const double side = qMin(canvas.width(), canvas.height()) - ring.inset;
    const double stroke = ring.strokeWidth;
    // Also catches an empty canvas or an inset larger than it, before the diameter could reach
    // zero or less.
    if (side <= stroke)
        return;
    const double diameter = side - stroke;
    const QRectF circle((canvas.width() - diameter) / 2, (canvas.height() - diameter) / 2, diameter, diameter);
    // The painter belongs to the caller, so its pen, brush and hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring.track, stroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);
    if (ring.value > 0) {
        // Qt's sweep runs counter-clockwise from 3 o'clock; started at the top with its stops
        // reversed it runs clockwise from the top, as the ring fills.
        QConicalGradient sweep(circle.center(), 90);
        sweep.setColorAt(0, ring.gradient[0]);
        // One third counter-clockwise is two thirds clockwise, so the last colour belongs here and
        // the middle one at the next stop.
        sweep.setColorAt(1.0 / 3, ring.gradient[2]);
        sweep.setColorAt(2.0 / 3, ring.gradient[1]);
        sweep.setColorAt(1, ring.gradient[0]);
        // The round cap reaches half a stroke beyond each end of the arc. A value of 0.25 spans
        // -1440 sixteenths, a quarter turn.
        painter.setPen(QPen(QBrush(sweep), stroke, Qt::SolidLine, Qt::RoundCap));
        // Angles in sixteenths of a degree; a negative span turns clockwise.
        painter.drawArc(circle, 90 * 16, -qRound(ring.value * 360 * 16));
    }
    painter.restore();
}

ProgressRing::ProgressRing(double size, RingDoneMark doneMark, double progress, double strokeWidth, double inset,
                           QWidget *parent)
    : QWidget(parent), m_size(size), m_doneMark(doneMark), m_progress(progress), m_strokeWidth(strokeWidth),
      m_inset(inset), m_value(clampedProgress(progress), glide, QEasingCurve::OutCubic, this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The badge's room is added on both sides so the ring stays centred: size 40 makes a widget of
    // 48.
    const int margin = doneMark == RingDoneMark::badge ? badgeOverhang : 0;
    setFixedSize(qCeil(size) + 2 * margin, qCeil(size) + 2 * margin);
    if (doneMark == RingDoneMark::center) {
        m_check = new IconView(Icon::check, qRound(kCheckShare * size), &VeltoColors::markGold, this);
        m_check->setObjectName(u"ring-check"_s);
    } else if (doneMark == RingDoneMark::badge) {
        m_badge = new RingBadge(this);
    }
    placeMarks();
}

QRectF ProgressRing::ringBox() const
{
    const double margin = m_doneMark == RingDoneMark::badge ? badgeOverhang : 0;
    return {margin, margin, m_size, m_size};
}

// Before the first show the value jumps, as nobody has seen the old one; afterwards it glides.
// Going from 1 to 1.3 changes the stored progress but not the drawn target, since both are held to
// 1.
void ProgressRing::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    if (m_shown)
        m_value.setTarget(clampedProgress(progress));
    else
        m_value.jumpTo(clampedProgress(progress));
    placeMarks();
    update();
}

void ProgressRing::placeMarks()
{
    const QRectF box = ringBox();
    if (m_check != nullptr) {
        m_check->move(qRound(box.center().x() - m_check->width() / 2.0),
                      qRound(box.center().y() - m_check->height() / 2.0));
        m_check->setVisible(isFull());
    }
    if (m_badge != nullptr) {
        // Puts the badge flush with the widget's bottom right corner: for size 40 the box ends at
        // 44, and 44 + 4 - 14 places it at 34, so it covers 34 to 48.
        m_badge->move(qRound(box.right() + badgeOverhang - kBadgeSize),
                      qRound(box.bottom() + badgeOverhang - kBadgeSize));
        m_badge->setVisible(isFull());
    }
}

void ProgressRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The fill from 0 runs on the first show alone; later shows keep the value as it stands.
    if (std::exchange(m_shown, true))
        return;
    m_value.run(0, clampedProgress(m_progress));
}

QColor ProgressRing::haloInk() const
{
    return velto(this).ringTrack;
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainter painter(this);
    // paintProgressRing() draws from the origin, so the painter is first moved past the badge
    // margin.
    painter.translate(ringBox().topLeft());
    paintProgressRing(painter, QSizeF(m_size, m_size),
                      RingPaint{.track = photoLabelAt(*this, colors.ringTrack).ink,
                                .gradient = {colors.markGold, kBlend, colors.markBlue},
                                .value = m_value.value(),
                                .inset = m_inset,
                                .strokeWidth = m_strokeWidth});
}

} // namespace velto
