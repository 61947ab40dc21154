#include "focus_ring.h"

#include "rounded_surface.h"
#include "theme/theme_scope.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QWidget>

namespace velto {

namespace {

constexpr char kKeyboardFocus[] = "veltoKeyboardFocus";
// Set while returnFocus hands a control the focus that the keyboard had given it before.
constexpr char kRingReturns[] = "veltoRingReturns";

// Notes on its control where the focus it gets comes from.
class FocusOrigin final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // A menu that opens over the control and closes again leaves the focus as it came.
            if (reason != Qt::PopupFocusReason) {
                const bool byKeyboard = isKeyboardFocus(reason) || watched->property(kRingReturns).toBool();
                watched->setProperty(kKeyboardFocus, event->type() == QEvent::FocusIn && byKeyboard);
            }
            static_cast<QWidget *>(watched)->update();
        }
        return false;
    }
};

} // namespace

void makeFocusable(QWidget *control, Qt::FocusPolicy policy)
{
    control->setFocusPolicy(policy);
    control->installEventFilter(new FocusOrigin(control));
}

bool showsFocusRing(const QWidget &control)
{
    return control.hasFocus() && control.property(kKeyboardFocus).toBool();
}

void returnFocus(QWidget &control, bool withRing)
{
    // The control learns of the ring as the focus comes, before it paints or shows anything for it.
    control.setProperty(kRingReturns, withRing);
    control.setFocus(Qt::OtherFocusReason);
    control.setProperty(kRingReturns, QVariant());
}

void paintFocusRing(QPainter &painter, const QWidget &control, const QPainterPath &shape)
{
    if (!showsFocusRing(control))
        return;
    // Half the pen lies outside a stroked path; the ring keeps to the inside by clipping to the shape.
    const QPainterPath kept = withinRoundedSurfaces(control, shape);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * focusRingWidth);
    const QPainterPath ring = stroker.createStroke(kept).intersected(kept);
    // A line in the page's colour along the inside of the ring: on a control filled in a colour
    // near the ring's own (an accent button) the ring would vanish without it.
    stroker.setWidth(2 * (focusRingWidth + focusRingGap));
    const QPainterPath gap = stroker.createStroke(kept).intersected(kept).subtracted(ring);
    const std::shared_ptr<const AppTheme> theme = themeOf(&control);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(gap, theme->scaffoldBackground);
    painter.fillPath(ring, theme->velto.secondaryAccent);
    painter.restore();
}

} // namespace velto
