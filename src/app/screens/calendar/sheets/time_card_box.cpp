/*
 * Paints a time card from its label, minute of the day, optional note and checked state. A click
 * does not change the checked state, as nextCheckState() is empty; the owner calls setSelected(),
 * which also sends the outline towards shown or hidden. Changes of minute or selection pass
 * through restate(), which keeps the object name and the spoken text in step with what is painted.
 */
#include "time_card_box.h"

#include "theme/theme_scope.h"
#include "time_card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 16;
constexpr double kPadding = 14;
constexpr double kOutline = 2;
constexpr double kTimeSize = 22;
constexpr double kLineGap = 6;
constexpr double kNoteGap = 6;
constexpr double kHalfGap = 4;
} // namespace

// The outline starts at its end value, so a card created as selected shows it at once instead of
// fading it in.
TimeCardBox::TimeCardBox(const QString &label, int minuteOfDay, bool selected, std::optional<QString> note,
                         QWidget *parent)
    : Pressable(parent), m_label(label), m_minute(minuteOfDay), m_note(std::move(note)),
      m_outline(selected ? 1.0 : 0.0, glide, QEasingCurve::OutCubic, this)
{
    setCheckable(true);
    setChecked(selected);
    setMinimumHeight(TimeCard::minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    restate();
}

void TimeCardBox::setMinute(int minuteOfDay)
{
    m_minute = minuteOfDay;
    restate();
}

void TimeCardBox::setSelected(bool selected)
{
    // The checked state is set before restate(), which builds the "-on" or "-off" name from it.
    setChecked(selected);
    m_outline.setTarget(selected ? 1.0 : 0.0);
    restate();
}

void TimeCardBox::setNote(const std::optional<QString> &note)
{
    // The note is part of neither the object name nor the spoken text, so a repaint is enough.
    m_note = note;
    update();
}

void TimeCardBox::restate()
{
    setObjectName(u"time-card-%1-%2"_s.arg(m_label, isChecked() ? u"on"_s : u"off"_s));
    setAccessibleName(timeCardAnnouncement(m_label, m_minute));
    update();
}

QString TimeCardBox::clockText() const
{
    // Minute 725 gives 12 % 12 = 0, shown as 12, and the minute is padded to two digits: "12:05".
    // Minute 0 gives "12:00" as well, so the half of the day has to be painted beside it.
    const int hour = m_minute / 60 % 12;
    return u"%1:%2"_s.arg(hour == 0 ? 12 : hour).arg(m_minute % 60, 2, 10, QLatin1Char('0'));
}

QSize TimeCardBox::sizeHint() const
{
    return {140, TimeCard::minimumHeight};
}

void TimeCardBox::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    const QRectF box(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, theme->cardColor);
    // The value is used as the outline's opacity, so the outline fades while its width stays 2; at
    // 0 nothing is drawn.
    const double outline = m_outline.value();
    if (outline > 0) {
        painter.setPen(QPen(withOpacity(colors.secondaryAccent, outline), kOutline));
        painter.setBrush(Qt::NoBrush);
        // The path goes in by half the pen, 1 px, and its radius drops from 16 to 15, so the outer
        // edge of the stroke follows the card's own corners.
        painter.drawRoundedRect(box.adjusted(kOutline / 2, kOutline / 2, -kOutline / 2, -kOutline / 2),
                                kRadius - kOutline / 2, kRadius - kOutline / 2);
    }
    paintStates(painter, shape, theme->colorScheme.onSurface);

    AppTextStyle small = theme->textTheme.labelMedium;
    AppTextStyle labelStyle = small;
    labelStyle.weight = QFont::Bold;
    const QFont labelFont = theme->font(labelStyle);
    const QFont smallFont = theme->font(small);
    AppTextStyle timeStyle = theme->textTheme.titleLarge;
    timeStyle.size = kTimeSize;
    timeStyle.weight = QFont::Bold;
    const QFont timeFont = theme->font(timeStyle);

    const QFontMetricsF labelMetrics(labelFont);
    const QFontMetricsF timeMetrics(timeFont);
    const double lines = labelMetrics.height() + kLineGap + timeMetrics.height();
    // Both lines and the gap between them are centred as one block, so spare height is shared
    // equally above and below.
    const double top = box.center().y() - lines / 2;
    const QRectF labelLine(kPadding, top, box.width() - 2 * kPadding, labelMetrics.height());
    painter.setFont(labelFont);
    painter.setPen(isChecked() ? colors.accent : colors.inkSoft);
    painter.drawText(labelLine, Qt::AlignLeft | Qt::AlignVCenter, m_label);
    if (m_note) {
        painter.setFont(smallFont);
        painter.setPen(colors.accent);
        // The note starts 6 px after the label, whose width is measured in the bold font it was
        // drawn with.
        painter.drawText(labelLine.adjusted(labelMetrics.horizontalAdvance(m_label) + kNoteGap, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, *m_note);
    }

    const QRectF timeLine(kPadding, labelLine.bottom() + kLineGap, labelLine.width(), timeMetrics.height());
    // 720 is noon: minute 719 is 11:59 오전 and 720 is 12:00 오후.
    const QString half = m_minute < 720 ? u"오전"_s : u"오후"_s;
    painter.setFont(smallFont);
    painter.setPen(colors.inkSoft);
    painter.drawText(timeLine, Qt::AlignLeft | Qt::AlignBottom, half);
    painter.setFont(timeFont);
    painter.setPen(theme->colorScheme.onSurface);
    // The clock starts after the width of the half-day word, measured in the small font, plus 4
    // px. Both are aligned to the bottom of the same line, although their sizes differ.
    painter.drawText(timeLine.adjusted(QFontMetricsF(smallFont).horizontalAdvance(half) + kHalfGap, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignBottom, clockText());
}

} // namespace velto
