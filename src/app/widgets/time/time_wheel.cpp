/*
 * A wheel of text rows on a drum, turned by dragging, clicking, scrolling, arrow keys or code. Its
 * state is one fractional position counted in rows; setPosition() is where it changes after
 * construction, and it repaints and reports the nearest row. User input ends in settleAt(), which
 * animates to a whole row, while rollTo() animates for the program and announces its end with
 * rollEnded(). Both share one animation, so each stops the running turn before it sets new end
 * points.
 */
#include "time_wheel.h"

#include "theme/theme_scope.h"
#include "wheel_logic.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/wheel_manners.h"
#include "widgets/motion/reduced_motion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <QtMath>

#include <cmath>
#include <numbers>

namespace velto {

namespace {

// The drum: its diameter is 2.6 times the view's height, and far rows shrink a little more.
constexpr double kDiameterRatio = 2.6;
// Per pixel of depth: a row lying 40 pixels behind the drum's front is drawn at 1 / (1 + 0.1),
// about 0.91 of its size.
constexpr double kPerspective = 0.0025;
// How far a fling carries on, in seconds of its speed.
constexpr double kFlingCarry = 0.15;
constexpr double kBandRadius = 14;

} // namespace

TimeWheel::TimeWheel(const QString &label, std::optional<int> rowCount, RowText rowText, int row, QWidget *parent)
    : QWidget(parent), m_rowCount(rowCount), m_rowText(std::move(rowText)), m_position(row), m_reported(row),
      m_motion(new QVariantAnimation(this))
{
    makeFocusable(this, Qt::StrongFocus);
    adjustedByWheel(this);
    setAccessibleRole(this, QAccessible::SpinBox);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(label);
    setAccessibleDescription(m_rowText(row));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(wheelHeight);
    m_motion->setDuration(static_cast<int>(rollTime.count()));
    m_motion->setEasingCurve(QEasingCurve::OutCubic);
    // New end points given to a stopped animation report a value at once; only a running turn moves.
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_motion->state() == QAbstractAnimation::Running)
            setPosition(value.toDouble());
    });
    // stop() does not emit finished(); the state change comes either way, once per turn.
    connect(m_motion, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State state) {
        // The flag is cleared before the signal goes out, so a slot already sees isRolling() as
        // false and may start another roll.
        if (state == QAbstractAnimation::Stopped && std::exchange(m_programmatic, false))
            Q_EMIT rollEnded();
    });
}

int TimeWheel::selectedRow() const
{
    return qRound(m_position);
}

bool TimeWheel::isRolling() const
{
    return m_programmatic;
}

double TimeWheel::bounded(double position) const
{
    // Without a row count the wheel is endless and nothing is clamped. A count must be at least 1,
    // since std::clamp needs a lower bound that does not exceed the upper.
    return m_rowCount ? std::clamp(position, 0.0, *m_rowCount - 1.0) : position;
}

int TimeWheel::boundedRow(int row) const
{
    return m_rowCount ? std::clamp(row, 0, *m_rowCount - 1) : row;
}

void TimeWheel::setPosition(double position)
{
    if (position == m_position)
        return;
    m_position = position;
    update();
    // The position changes many times per row, but the signal comes only when the nearest row
    // does: going from 3.4 to 3.6 reports 4. A turn across several rows can report those it passes
    // on the way.
    const int row = selectedRow();
    if (row == m_reported)
        return;
    m_reported = row;
    setAccessibleDescription(m_rowText(row));
    Q_EMIT selectedRowChanged(row);
}

void TimeWheel::stopMoving()
{
    m_motion->stop();
}

void TimeWheel::rollTo(int row)
{
    // Stopping first ends an earlier roll with its own rollEnded(); only then may the flag be set
    // for this one, or that stop would clear it.
    stopMoving();
    if (!isVisible()) {
        // Nothing to watch turning: the wheel stands at the row when it is shown.
        setPosition(row);
        Q_EMIT rollEnded();
        return;
    }
    m_programmatic = true;
    m_motion->setStartValue(m_position);
    m_motion->setEndValue(double(row));
    play(m_motion);
}

void TimeWheel::settleAt(int row)
{
    stopMoving();
    // Kept so that step() can count on from where the wheel is heading. The earlier stop has also
    // ended a program's roll, so this turn finishes without rollEnded().
    m_settleTarget = boundedRow(row);
    m_motion->setStartValue(m_position);
    m_motion->setEndValue(double(m_settleTarget));
    play(m_motion);
}

void TimeWheel::step(int rows)
{
    // Quick steps add up: a second step down at 5.2 on the way to 6 aims for 7, where the nearest
    // row would give 6 again. A program's roll has no settle target, so there the row now in the
    // middle counts.
    const int from =
        m_motion->state() == QAbstractAnimation::Running && !m_programmatic ? m_settleTarget : selectedRow();
    settleAt(from + rows);
}

void TimeWheel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A press catches a turning wheel where it is, and the drag starts from that fractional
    // position.
    stopMoving();
    m_dragStart = event->position().y();
    m_dragPosition = m_position;
    m_dragged = false;
    m_velocity.reset();
    m_velocity.add(static_cast<double>(event->timestamp()), event->position().y());
    setCursor(Qt::ClosedHandCursor);
}

void TimeWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragStart)
        return;
    const double y = event->position().y();
    // Once past the drag distance it remains a drag, even if the pointer returns to its start;
    // otherwise the release would count as a click.
    m_dragged = m_dragged || std::abs(y - *m_dragStart) > QApplication::startDragDistance();
    if (!m_dragged)
        return;
    // Worked out from the press, not from the last move, so no error builds up. Pulling down by
    // one row height lowers the position by 1.
    setPosition(bounded(m_dragPosition - (y - *m_dragStart) / rowHeight));
    m_velocity.add(static_cast<double>(event->timestamp()), y);
}

void TimeWheel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragStart || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragStart.reset();
    setCursor(Qt::OpenHandCursor);
    if (!m_dragged) {
        settleAt(rowAt(event->position().y()));
        return;
    }
    // The release counts as the drag's last place, so a pointer that stood still first flings nothing.
    m_velocity.add(static_cast<double>(event->timestamp()), event->position().y());
    // Negative because an upward movement, with falling y, turns to later rows. At 4.2 with 10
    // rows per second the fling adds 1.5, and 5.7 settles at 6.
    const double rowsPerSecond = -m_velocity.perSecond() / rowHeight;
    settleAt(qRound(m_position + rowsPerSecond * kFlingCarry));
}

int TimeWheel::rowAt(double y) const
{
    // The drum's projection turned back: a height on the view is an angle, the angle a distance in rows.
    const double radius = kDiameterRatio * height() / 2;
    const double sine = std::clamp((y - height() / 2.0) / radius, -1.0, 1.0);
    return qRound(m_position + std::asin(sine) * radius / rowHeight);
}

void TimeWheel::wheelEvent(QWheelEvent *event)
{
    if (const int notches = m_notches.take(*event))
        step(notches);
    // Accepted even when no step results, so that a scrollable parent does not move instead.
    event->accept();
}

void TimeWheel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down)
        step(1);
    else if (event->key() == Qt::Key_Up)
        step(-1);
    else
        QWidget::keyPressEvent(event);
}

void TimeWheel::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const double middle = height() / 2.0;
    const double radius = kDiameterRatio * height() / 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the rows whose place on the drum falls inside the view.
    const int reach = qCeil(std::asin(std::min(1.0, (middle + rowHeight) / radius)) * radius / rowHeight);
    const int centre = selectedRow();
    for (int row = centre - reach; row <= centre + reach; ++row) {
        if (m_rowCount && (row < 0 || row >= *m_rowCount))
            continue;
        const double distance = row - m_position;
        const double angle = distance * rowHeight / radius;
        // From a quarter turn on, a row would be on the drum's back and the cosine below would
        // flatten or flip it.
        if (std::abs(angle) >= std::numbers::pi / 2)
            continue;
        const WheelRowLook look = wheelRowLook(distance);
        AppTextStyle style = look.selected ? theme->textTheme.titleLarge : theme->textTheme.bodyLarge;
        style.size = look.fontSize;
        style.weight = look.selected ? QFont::Bold : QFont::Normal;
        QColor ink = look.selected ? theme->colorScheme.onSurface : theme->velto.inkSoft;
        // Multiplied, so that a colour the theme already makes translucent keeps its share.
        ink.setAlphaF(ink.alphaF() * look.opacity);
        const double shrink = 1 / (1 + kPerspective * radius * (1 - std::cos(angle)));
        painter.save();
        // The origin moves to the row's middle, so scaling shrinks the text around its own centre;
        // the extra cosine flattens rows that tilt away.
        painter.translate(width() / 2.0, middle + radius * std::sin(angle));
        painter.scale(shrink, shrink * std::cos(angle));
        painter.setFont(theme->font(style));
        painter.setPen(ink);
        painter.drawText(QRectF(-width() / 2.0, -rowHeight / 2.0, width(), rowHeight), Qt::AlignCenter, m_rowText(row));
        painter.restore();
    }
    // Painted after the rows, so the ring around the middle row lies over their text.
    QPainterPath band;
    band.addRoundedRect(QRectF(0, middle - rowHeight / 2.0, width(), rowHeight), kBandRadius, kBandRadius);
    paintFocusRing(painter, *this, band);
}

} // namespace velto
