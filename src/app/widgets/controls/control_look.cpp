/*
 * Gives painted controls their shared focus, cursor and hover behaviour and the helpers that draw
 * it. prepareControl() installs a filter that records in a dynamic property whether the keyboard
 * brought the focus, and paintFocusRing() reads that property later. The painting helpers restore
 * the painter they are given, so callers can go on drawing with their own settings.
 */
#include "control_look.h"

#include "theme/theme_scope.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {

constexpr double kHoverOpacity = 0.08;
constexpr double kPressedOpacity = 0.12;
constexpr double kDisabledOpacity = 0.38;
constexpr double kFocusRingWidth = 2;
constexpr char kKeyboardFocus[] = "veltoKeyboardFocus";

// Notes whether the control's focus came from the keyboard: a window handing focus to its first
// control on opening is no reason to show a ring.
class FocusOrigin final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus that returns with window activation carries another reason, so the ring does
            // not come back with it.
            const bool keyboard =
                event->type() == QEvent::FocusIn &&
                (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason);
            watched->setProperty(kKeyboardFocus, keyboard);
            // The cast relies on the filter being installed on widgets only, as prepareControl()
            // does.
            static_cast<QWidget *>(watched)->update();
        }
        // The event is only observed; the control still has to receive it.
        return false;
    }
};

} // namespace

void prepareControl(QWidget *control)
{
    control->setFocusPolicy(Qt::TabFocus);
    control->setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the control when the pointer enters or leaves, which the hover tint depends
    // on.
    control->setAttribute(Qt::WA_Hover);
    // The filter is a child of the control and is deleted with it. Call this once per control, as
    // each call adds another filter.
    control->installEventFilter(new FocusOrigin(control));
}

void paintStateLayer(QPainter &painter, const QAbstractButton &button, const QPainterPath &shape)
{
    if (!button.isEnabled() || (!button.isDown() && !button.underMouse()))
        return;
    // A held button is usually under the pointer as well, so the press is asked about first.
    const double opacity = button.isDown() ? kPressedOpacity : kHoverOpacity;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, withOpacity(themeOf(&button)->colorScheme.onSurface, opacity));
    painter.restore();
}

void paintFocusRing(QPainter &painter, const QWidget &control, const QPainterPath &shape)
{
    // A control that never went through prepareControl() lacks the property, which reads as false,
    // so it gets no ring.
    if (!control.hasFocus() || !control.property(kKeyboardFocus).toBool())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroked twice as wide and clipped to the shape, so the whole ring lies inside it.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(shape, QPen(velto(&control).secondaryAccent, 2 * kFocusRingWidth));
    painter.restore();
}

double enabledOpacity(const QWidget &control)
{
    return control.isEnabled() ? 1.0 : kDisabledOpacity;
}

} // namespace velto
