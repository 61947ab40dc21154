/*
 * Paints a time range on a tinted day track and lets its band and knobs glide to new places. A new
 * range goes through follow(), which turns minutes into a target geometry in pixels and hands it
 * to the animated m_geometry. Painting and placing the end knob both read the value m_geometry has
 * at that moment, so they stay in step during a glide. The band, the start knob and the labels are
 * painted by the bar itself, while the end knob is a child that has to be moved.
 */
#include "day_bar.h"

#include "theme/theme_scope.h"
#include "widgets/paint/soft_shadow.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Measured from below topRoom: 3 + 14 + 3 = 20, so the track is centred on the 20 pixel start
// knob.
constexpr double kTrackTop = 3;
constexpr double kTrackHeight = 14;
constexpr double kTrackRadius = 7;
constexpr double kStartKnob = 20;
constexpr int kEndKnob = 14;
constexpr double kKnobBorder = 2.5;
constexpr int kLabelGap = 8;

void paintKnob(QPainter &painter, const QRectF &circle, const QColor &fill, const QColor &border)
{
    // A pen straddles the outline it draws, so the ellipse is pulled in by half the border. A 14
    // pixel circle is drawn 11.5 wide, and its border ends at the 14 pixels instead of being cut
    // off by the knob's widget.
    const double inset = kKnobBorder / 2;
    painter.setPen(QPen(border, kKnobBorder));
    painter.setBrush(fill);
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
}

// The end knob: its own child so that it has its key.
class EndKnob final : public QWidget
{
public:
    explicit EndKnob(QWidget *parent) : QWidget(parent)
    {
        setObjectName(u"bar-end-handle"_s);
        setFixedSize(kEndKnob, kEndKnob);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::shared_ptr<const AppTheme> theme = themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintKnob(painter, QRectF(rect()), theme->velto.accent, theme->cardColor);
    }
};

} // namespace

DayBar::DayBar(bool showEndHandle, int start, int end, QWidget *parent)
    : QWidget(parent), m_start(start), m_end(end), m_geometry(DayBarGeometry{}, glide, QEasingCurve::OutCubic, this),
      m_endKnob(new EndKnob(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_endKnob->setVisible(showEndHandle);
    // Repainting the bar does not move a child widget, so each step of a glide has to place the
    // knob anew.
    connect(&m_geometry.transition(), &Transition::stepped, this, &DayBar::placeEndKnob);
}

QFont DayBar::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(theme->textTheme.labelSmall);
}

QSize DayBar::sizeHint() const
{
    // The labels need their font's height below the gap: with a 15 pixel font 6 + 20 + 8 + 15 =
    // 49.
    return {300, topRoom + barHeight + kLabelGap + QFontMetrics(labelFont()).height()};
}

QSize DayBar::minimumSizeHint() const
{
    return {kEndKnob, sizeHint().height()};
}

void DayBar::setRange(int start, int end)
{
    // The same range again leaves a glide under way alone.
    if (start == m_start && end == m_end)
        return;
    m_start = start;
    m_end = end;
    follow();
}

void DayBar::setShowEndHandle(bool shown)
{
    m_endKnob->setVisible(shown);
}

void DayBar::setAnimate(bool animate)
{
    // Read by the next follow(); a glide already under way is not stopped here.
    m_animate = animate;
}

void DayBar::follow()
{
    const DayBarGeometry target = dayBarGeometry(width(), m_start, m_end);
    // A hidden bar jumps, so that it stands at its range when it is shown rather than gliding
    // there.
    if (m_animate && isVisible())
        m_geometry.setTarget(target);
    else
        m_geometry.jumpTo(target);
    placeEndKnob();
    update();
}

void DayBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The geometry is in pixels of the old width, so it is computed anew and taken at once; a
    // glide would show the band out of place while the bar is being resized.
    m_geometry.jumpTo(dayBarGeometry(width(), m_start, m_end));
    placeEndKnob();
}

void DayBar::placeEndKnob()
{
    // The 14 pixel knob has its centre at 3 + 7 = 10, level with that of the 20 pixel start knob.
    m_endKnob->move(qRound(m_geometry.value().endKnobLeft), topRoom + static_cast<int>(kTrackTop));
}

void DayBar::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    const DayBarGeometry shown = m_geometry.value();
    const double w = width();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here y = 0 is the top of the bar; the shadow may reach up into the room above it.
    painter.translate(0, topRoom);
    painter.setPen(Qt::NoPen);

    // The gradient spans the track, not the band, so the middle tint stands at 12:00 whatever the
    // range.
    QLinearGradient day(0, 0, w, 0);
    day.setColorAt(0, colors.nightTint);
    day.setColorAt(0.5, colors.noonTint);
    day.setColorAt(1, colors.eveningTint);
    painter.setBrush(day);
    painter.drawRoundedRect(QRectF(0, kTrackTop, w, kTrackHeight), kTrackRadius, kTrackRadius);
    painter.setBrush(colors.secondaryAccent);
    painter.drawRoundedRect(QRectF(shown.bandLeft, kTrackTop, shown.bandWidth, kTrackHeight), kTrackRadius,
                            kTrackRadius);

    const QRectF knob(shown.startKnobLeft, 0, kStartKnob, kStartKnob);
    paintSoftShadow(painter, knob, kStartKnob / 2, elevations::knob);
    paintKnob(painter, knob, colors.highlight, theme->cardColor);

    // The five hour labels spread from edge to edge.
    painter.setFont(labelFont());
    painter.setPen(colors.inkMuted);
    const QFontMetrics metrics(painter.font());
    const int top = barHeight + kLabelGap;
    const std::array<int, 5> hours{0, 6, 12, 18, 24};
    double used = 0;
    for (const int hour : hours)
        used += metrics.horizontalAdvance(QString::number(hour) + u"시"_s);
    // What the labels leave free is shared by the four gaps: 300 pixels with 100 of text give 50
    // each, and the last label ends at the right edge. Labels are thus not centred under their
    // hours, and on a bar narrower than the text the gap turns negative and they overlap.
    const double gap = (w - used) / (hours.size() - 1);
    double x = 0;
    for (const int hour : hours) {
        const QString label = QString::number(hour) + u"시"_s;
        painter.drawText(QRectF(x, top, metrics.horizontalAdvance(label), metrics.height()), Qt::AlignLeft, label);
        x += metrics.horizontalAdvance(label) + gap;
    }
}

} // namespace velto
