/*
 * Draws the plan marker on the time gauge, its shadow and the speech bubble above it, as widgets
 * that let mouse events through. Their owner sets geometry, text and pointer; a setter repaints
 * only when its value changes, and colours and fonts are read from the theme at paint time. The
 * bubble leaves its text to a child label, which paints with the same labelFont() that callers
 * measure with.
 */
#include "gauge_marker.h"

#include "theme/theme_scope.h"
#include "widgets/paint/soft_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kMarkerRadius = 12;
constexpr double kBorder = 2;
constexpr int kGripsFrom = 30;
constexpr double kGripInset = 7;
constexpr QSizeF kGrip(2, 10);
constexpr double kBubbleRadius = 10;
constexpr double kTail = 6;
constexpr double kTailHalf = 5;

} // namespace

GaugeMarker::GaugeMarker(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"bar-marker"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeMarker::setBorder(const std::optional<QColor> &border)
{
    if (border == m_border)
        return;
    m_border = border;
    update();
}

bool GaugeMarker::hasGrips() const
{
    // At exactly 30 pixels the grips cover 7 to 9 and 21 to 23, which leaves 12 pixels between
    // them.
    return width() >= kGripsFrom;
}

void GaugeMarker::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, kMarkerRadius, kMarkerRadius);
    painter.fillPath(shape, theme->velto.accent);
    // The pen is centred on its path, so the path moves in by half the border; otherwise the
    // stroke's outer half would be cut off at the widget's edge.
    const double inset = kBorder / 2;
    painter.setPen(QPen(m_border.value_or(theme->colorScheme.surface), kBorder));
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), kMarkerRadius - inset, kMarkerRadius - inset);
    if (!hasGrips())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(theme->colorScheme.onSecondary, 0.4));
    const double top = (box.height() - kGrip.height()) / 2;
    for (const double left : {kGripInset, box.width() - kGripInset - kGrip.width()})
        painter.drawRoundedRect(QRectF(QPointF(left, top), kGrip), 1, 1);
}

GaugeMarkerShadow::GaugeMarkerShadow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeMarkerShadow::follow(const QRect &marker)
{
    // A widget cannot paint outside its own rectangle, so this one outgrows the marker by the
    // shadow's reach, rounded up to whole pixels.
    const int reach = qCeil(shadowReach(elevations::marker));
    setGeometry(marker.adjusted(-reach, -reach, reach, reach));
}

void GaugeMarkerShadow::paintEvent(QPaintEvent *)
{
    const int reach = qCeil(shadowReach(elevations::marker));
    QPainter painter(this);
    // Takes off the margin that follow() added, which gives back the marker's rectangle; both must
    // use the same reach.
    paintSoftShadow(painter, QRectF(rect()).adjusted(reach, reach, -reach, -reach), kMarkerRadius, elevations::marker);
}

GaugeBubbleLabel::GaugeBubbleLabel(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"bar-label"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GaugeBubbleLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    update();
}

void GaugeBubbleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(GaugeBubble::labelFont(this));
    painter.setPen(themeOf(this)->colorScheme.onSecondary);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

GaugeBubble::GaugeBubble(QWidget *parent) : QWidget(parent), m_label(new GaugeBubbleLabel(this))
{
    setObjectName(u"bar-bubble"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont GaugeBubble::labelFont(const QWidget *widget)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(widget);
    AppTextStyle style = theme->textTheme.labelMedium;
    style.weight = QFont::ExtraBold;
    return theme->font(style);
}

void GaugeBubble::setText(const QString &text)
{
    m_label->setText(text);
}

void GaugeBubble::setPointer(double pointer)
{
    if (pointer == m_pointer)
        return;
    m_pointer = pointer;
    update();
}

void GaugeBubble::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The tail takes the lowest 6 pixels, so a bubble 30 high centres its text in the upper 24.
    m_label->setGeometry(0, 0, width(), height() - static_cast<int>(kTail));
}

void GaugeBubble::paintEvent(QPaintEvent *)
{
    const double w = width();
    const double h = height();
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0, 0, w, h - kTail), kBubbleRadius, kBubbleRadius);
    QPainterPath tail;
    // The base lies half a pixel inside the body, so that the two shapes overlap and unite without
    // a seam. With the pointer at 12 and a height of 30, the base runs from 7 to 17 at y 23.5 and
    // the tip is at (12, 30).
    tail.moveTo(m_pointer - kTailHalf, h - kTail - 0.5);
    tail.lineTo(m_pointer + kTailHalf, h - kTail - 0.5);
    tail.lineTo(m_pointer, h);
    tail.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(bubble.united(tail), velto(this).accent);
}

} // namespace velto
