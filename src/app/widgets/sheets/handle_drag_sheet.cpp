#include "handle_drag_sheet.h"

#include "sheet_handle.h"
#include "theme/theme_scope.h"
#include "widgets/desktop/accessible_role.h"
#include "widgets/frame/route.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/wanted_height.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The sheet's surface: the page colour with the top corners rounded and the bottom ones square.
class SheetSurface final : public QWidget
{
public:
    SheetSurface() { setObjectName(u"sheet-surface"_s); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double r = HandleDragSheet::cornerRadius;
        QPainterPath shape;
        shape.moveTo(0, height());
        shape.lineTo(0, r);
        shape.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -90);
        shape.lineTo(width() - r, 0);
        shape.arcTo(QRectF(width() - 2 * r, 0, 2 * r, 2 * r), 90, -90);
        shape.lineTo(width(), height());
        shape.closeSubpath();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, themeOf(this)->scaffoldBackground);
    }
};

} // namespace

HandleDragSheet::HandleDragSheet(QWidget *content, QWidget *parent)
    : QWidget(parent), m_surface(new SheetSurface), m_handle(new SheetHandle), m_content(content),
      m_settle(new QVariantAnimation(this))
{
    setAccessibleRole(this, QAccessible::Dialog);
    m_surface->setParent(this);
    auto *column = new QVBoxLayout(m_surface);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_handle);
    column->addWidget(content, 1);
    // Content that grows or shrinks (a line of error, another tab) takes the sheet along.
    m_surface->installEventFilter(this);

    m_settle->setDuration(static_cast<int>(settleTime.count()));
    m_settle->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_settle, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { drawAt(value.toDouble()); });
    connect(m_handle, &SheetHandle::dragStarted, this, &HandleDragSheet::start);
    connect(m_handle, &SheetHandle::dragMoved, this, &HandleDragSheet::move);
    connect(m_handle, &SheetHandle::dragEnded, this, &HandleDragSheet::end);
    connect(m_handle, &SheetHandle::dragCancelled, this, [this] {
        m_drag.cancel();
        springBack();
    });
}

bool HandleDragSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_surface && event->type() == QEvent::LayoutRequest) {
        if (Route *route = Route::of(this))
            route->refit();
    }
    return QWidget::eventFilter(watched, event);
}

QSize HandleDragSheet::sizeHint() const
{
    return m_surface->sizeHint();
}

int HandleDragSheet::heightForWidth(int width) const
{
    return wantedHeight(m_surface->layout(), width);
}

void HandleDragSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    drawAt(m_shown);
}

void HandleDragSheet::start(double y, double timeMs)
{
    // A drag during the spring back takes the sheet from where it is drawn.
    m_settle->stop();
    m_drag.start();
    m_drag.move(m_shown);
    m_velocity.reset();
    m_velocity.add(timeMs, y);
    m_lastY = y;
}

void HandleDragSheet::move(double y, double timeMs)
{
    m_drag.move(y - m_lastY);
    m_lastY = y;
    m_velocity.add(timeMs, y);
    drawAt(m_drag.offset());
}

void HandleDragSheet::end(double y, double timeMs)
{
    m_velocity.add(timeMs, y);
    if (m_drag.release(m_velocity.perSecond()) == SheetDrag::Release::springBack) {
        springBack();
        return;
    }
    Route *route = Route::of(this);
    // The route closes without a value and takes the sheet down from where it was let go.
    if (route != nullptr && route->dismiss())
        return;
    // Refused: it does not stay pulled off with the scrim holding the window, it comes back.
    m_drag.reset();
    springBack();
}

void HandleDragSheet::springBack()
{
    m_settle->stop();
    m_settle->setStartValue(m_shown);
    m_settle->setEndValue(0.0);
    play(m_settle);
}

void HandleDragSheet::drawAt(double offset)
{
    m_shown = offset;
    m_surface->setGeometry(0, qRound(offset), width(), height());
}

} // namespace velto
