/*
 * Draws the track and thumb from one animated position between 0 and 1, and leaves the checked
 * state to the owner. A click passes through nextCheckState(), which changes nothing, and goes out
 * as switched() with the opposite value. The state and the position then move together when
 * setOn() is called.
 */
#include "toggle_switch.h"

#include "theme/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {

constexpr std::chrono::milliseconds kGlide{150};
constexpr double kOffThumb = 16;
constexpr double kOnThumb = 24;
constexpr double kHeldThumb = 28;
constexpr double kTrackBorder = 2;

} // namespace

ToggleSwitch::ToggleSwitch(bool on, const QString &accessibleName, QWidget *parent)
    : Pressable(parent), m_position(on ? 1.0 : 0.0, kGlide, QEasingCurve::OutCubic, this)
{
    setCheckable(true);
    // Has to follow setCheckable(), as a button that is not checkable ignores setChecked().
    setChecked(on);
    setAccessibleName(accessibleName);
    setFixedSize(trackSize);
    // The state has not changed when clicked() arrives, so its opposite is the value asked for: a
    // switch that is off reports true.
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT switched(!isChecked()); });
}

void ToggleSwitch::setOn(bool on)
{
    setChecked(on);
    // Only a switch on screen glides: one given its stored value before its page shows must not
    // slide there as the page opens.
    if (isVisible())
        m_position.setTarget(on ? 1.0 : 0.0);
    else
        m_position.jumpTo(on ? 1.0 : 0.0);
}

// The base class would flip the checked state here on each click.
void ToggleSwitch::nextCheckState()
{
    // The owner decides through setOn.
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    const double position = m_position.value();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());

    const QRectF track(rect());
    QPainterPath shape;
    shape.addRoundedRect(track, track.height() / 2, track.height() / 2);
    painter.fillPath(shape, lerp(colors.panelFill, colors.accent, position));
    // The border is inset by half its width, so that the 2 px line stays within the track.
    if (position < 1) {
        // The off track's border fades out as the switch turns on.
        const QRectF inner = track.adjusted(kTrackBorder / 2, kTrackBorder / 2, -kTrackBorder / 2, -kTrackBorder / 2);
        painter.setPen(QPen(withOpacity(colors.outlineStrong, 1 - position), kTrackBorder));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }
    paintStates(painter, shape, theme->colorScheme.onSurface);

    // Halfway the thumb is 20 px across; while held it is 28 at either end.
    const double diameter = isDown() ? kHeldThumb : lerp(kOffThumb, kOnThumb, position);
    // On the 52 × 32 track the thumb's centre travels 52 - 32 = 20 px, from 16 to 36.
    const double reach = (track.width() - track.height()) * position;
    QRectF thumb(0, 0, diameter, diameter);
    thumb.moveCenter(QPointF(track.height() / 2 + reach, track.center().y()));
    // Without this the border's pen would still be set and would outline the thumb.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lerp(colors.outlineStrong, theme->colorScheme.surface, position));
    painter.drawEllipse(thumb);
}

} // namespace velto
