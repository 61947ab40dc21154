/*
 * Draws a choice row by hand and measures it to match. The on state is the button's own checked
 * flag, but the empty nextCheckState() keeps a click from flipping it, so it changes through
 * setOn() alone. labelFont() serves both sizeHint() and paintEvent(), which keeps the measured and
 * the drawn text in the same font.
 */
#include "report_choice_row.h"

#include "theme/theme_scope.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr int kMark = 22;
constexpr int kGap = 12;
constexpr int kSide = 4;
constexpr double kRadius = 12;
} // namespace

ReportChoiceRow::ReportChoiceRow(const QString &label, Look look, QWidget *parent) : Pressable(parent), m_look(look)
{
    setText(label);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReportChoiceRow::setOn(bool on)
{
    setChecked(on);
    update();
}

QFont ReportChoiceRow::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.bodyLarge;
    if (m_look.boldWhenOn)
        style.weight = isOn() ? QFont::ExtraBold : QFont::Medium;
    return theme->font(style);
}

QSize ReportChoiceRow::sizeHint() const
{
    // The taller of mark and text sets the height: with a 20-px line and a padding of 12, the row
    // is 22 + 24 = 46 px high.
    const int line = qMax(kMark, QFontMetrics(labelFont()).height());
    const int width = 2 * kSide + kMark + kGap + QFontMetrics(labelFont()).horizontalAdvance(text());
    return {width, line + 2 * m_look.verticalPadding};
}

void ReportChoiceRow::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so the state layer, mark and label all fade together.
    painter.setOpacity(enabledOpacity());
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    paintStates(painter, shape, theme.colorScheme.onSurface);

    const QRectF mark(kSide, (height() - kMark) / 2.0, kMark, kMark);
    paintIcon(painter, isOn() ? m_look.markOn : m_look.markOff, mark,
              isOn() ? theme.velto.accent : theme.velto.inkMuted);
    painter.setFont(labelFont());
    painter.setPen(theme.colorScheme.onSurface);
    // In a row 300 px wide the label starts at 38 and gets 300 - 8 - 22 - 12 = 258 px, ending 4 px
    // short of the right edge. Longer text is cut with an ellipsis.
    const QRect label(kSide + kMark + kGap, 0, width() - kSide * 2 - kMark - kGap, height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, label.width()));
}

} // namespace velto
