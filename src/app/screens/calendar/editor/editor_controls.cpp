/*
 * Draws the editor's own controls by hand. Setters store what to show and ask for a repaint, and
 * the paint methods read the theme afresh, so no colour or font is cached here. Text that may not
 * fit is measured in the very font it is drawn in and cut with an ellipsis. The controls decide
 * nothing about the entry: clicks go out to the editor, which calls the setters in return.
 */
#include "editor_controls.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kOutlineRadius = 10;
constexpr int kOutlineHeight = 40;
constexpr double kOutlinePadding = 12;
constexpr double kChipOpacity = 0.7;
constexpr int kRowIcon = 20;
constexpr double kTagPadding = 10;
constexpr double kTagHeight = 26;
constexpr int kDotArea = 32;
constexpr double kDotOpacity = 0.18;
constexpr double kInnerDot = 14;
constexpr double kSwatchArea = 48;
constexpr double kSwatch = 36;
constexpr double kChosenRing = 2;
constexpr double kDashWidth = 1.5;
constexpr double kDashLength = 4;
// Length of a dash and the gap after it together, so the gap is 7.5 - 4 = 3.5 px.
constexpr double kDashPeriod = 7.5;

// Works on a copy of the theme's style, so a weight given here does not reach the shared theme;
// without one the role keeps its own weight.
[[nodiscard]] QFont styled(const QWidget *widget, AppTextStyle AppTextTheme::*role, std::optional<QFont::Weight> weight)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(widget);
    AppTextStyle style = theme->textTheme.*role;
    if (weight)
        style.weight = *weight;
    return theme->font(style);
}

} // namespace

OutlineButton::OutlineButton(QWidget *parent) : Pressable(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Text width plus 12 px on both sides, rounded up so that a fraction is not lost: 80.4 px of text
// asks for 105 px.
QSize OutlineButton::sizeHint() const
{
    const QFontMetricsF metrics(styled(this, &AppTextTheme::bodyMedium, std::nullopt));
    return {qCeil(metrics.horizontalAdvance(text()) + 2 * kOutlinePadding), kOutlineHeight};
}

// Lets a layout squeeze the button down to a square; paintEvent() then cuts the text.
QSize OutlineButton::minimumSizeHint() const
{
    return {kOutlineHeight, kOutlineHeight};
}

void OutlineButton::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kOutlineRadius, kOutlineRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, withOpacity(theme->velto.chipFill, kChipOpacity));
    paintStates(painter, shape, theme->colorScheme.onSurface);
    const QFont font = styled(this, &AppTextTheme::bodyMedium, std::nullopt);
    painter.setFont(font);
    painter.setPen(theme->colorScheme.onSurface);
    // Only half the padding is kept here, so a button up to 12 px narrower than its hint still
    // shows its whole text.
    const QRectF box = QRectF(rect()).adjusted(kOutlinePadding / 2, 0, -kOutlinePadding / 2, 0);
    painter.drawText(box, Qt::AlignCenter, QFontMetricsF(font).elidedText(text(), Qt::ElideRight, box.width()));
}

DateRow::DateRow(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"editor-date"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(44);
}

// This name hides QWidget::show() for a DateRow, so use setVisible() to show the widget itself.
// The tag is merely painted, which is why the accessible name has to carry it.
void DateRow::show(const QString &dateLine, const QString &tag, bool timed)
{
    setText(dateLine);
    setAccessibleName(dateLine + QLatin1Char(' ') + tag);
    m_tag = tag;
    m_timed = timed;
    update();
}

void DateRow::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintStates(painter, shape, theme->colorScheme.onSurface);
    const double middle = height() / 2.0;
    paintIcon(painter, Icon::calendar, QRectF(4, middle - kRowIcon / 2.0, kRowIcon, kRowIcon), colors.inkSoft);

    // The tag is measured first and the date line gets what is left. In a row 240 px wide a tag
    // text of 40 px makes a tag of 60 px from 176 to 236, and the line runs from 34 to 168.
    const QFont tagFont = styled(this, &AppTextTheme::labelMedium, QFont::Bold);
    const double tagWidth = QFontMetricsF(tagFont).horizontalAdvance(m_tag) + 2 * kTagPadding;
    const QRectF tag(width() - tagWidth - 4, middle - kTagHeight / 2, tagWidth, kTagHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_timed ? colors.accentSoft : colors.freeFill);
    painter.drawRoundedRect(tag, kTagHeight / 2, kTagHeight / 2);
    painter.setFont(tagFont);
    painter.setPen(m_timed ? colors.accent : colors.freeInk);
    painter.drawText(tag, Qt::AlignCenter, m_tag);

    const QFont lineFont = styled(this, &AppTextTheme::bodyLarge, QFont::Bold);
    // The lower bound of 0 matters when a long tag in a narrow row leaves no room for the line.
    const QRectF line(4 + kRowIcon + 10, 0, qMax(0.0, tag.left() - 8 - (4 + kRowIcon + 10)), height());
    painter.setFont(lineFont);
    painter.setPen(theme->colorScheme.onSurface);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(lineFont).elidedText(text(), Qt::ElideRight, line.width()));
}

TitleDot::TitleDot(QWidget *parent) : QWidget(parent)
{
    setFixedSize(kDotArea, kDotArea);
}

void TitleDot::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TitleDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(m_color, kDotOpacity));
    painter.drawEllipse(QRectF(rect()));
    // moveCenter() keeps the 14 px size and centres the dot in the 32 px circle, 9 px from its
    // edge.
    QRectF inner(0, 0, kInnerDot, kInnerDot);
    inner.moveCenter(QRectF(rect()).center());
    painter.setBrush(m_color);
    painter.drawEllipse(inner);
}

TitleLine::TitleLine(QWidget *parent) : QWidget(parent)
{
    // The height is that of the thicker error line, so showing an error does not push the rows
    // below; the thin divider is drawn in the lower of the two pixels.
    setFixedHeight(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TitleLine::setError(bool error)
{
    m_error = error;
    update();
}

void TitleLine::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    if (m_error)
        painter.fillRect(rect(), theme->colorScheme.error);
    else
        painter.fillRect(QRect(0, height() - 1, width(), 1), theme->dividerColor);
}

ColorChoice::ColorChoice(const QString &name, std::optional<QColor> color, QWidget *parent)
    : Pressable(parent), m_color(std::move(color))
{
    setText(name);
    setAccessibleName(u"빛깔 "_s + name);
    // Checkable, yet a click alone does not check it, as nextCheckState() is empty. The mark comes
    // only from setChosen(), so it cannot differ from what the editor holds.
    setCheckable(true);
    setFixedSize(sizeHint());
}

void ColorChoice::setChosen(bool chosen)
{
    // The check state has to be set before measuring, because nameFont() turns bold with it and a
    // name that fits in the normal weight may be cut in bold.
    setChecked(chosen);
    showWholeNameWhenCut();
    update();
}

QFont ColorChoice::nameFont() const
{
    return styled(this, &AppTextTheme::labelMedium, isChecked() ? std::optional(QFont::Bold) : std::nullopt);
}

// What remains below the swatch area and a 4 px gap: 68 by 24 px in the fixed 68 by 76 choice.
QRectF ColorChoice::nameBox() const
{
    return {0, kSwatchArea + 4, double(width()), height() - kSwatchArea - 4};
}

void ColorChoice::showWholeNameWhenCut()
{
    // Uses the same font and box as paintEvent(), so the tooltip appears just when the ellipsis
    // does. An empty string takes an old tooltip away.
    const bool cut = QFontMetricsF(nameFont()).horizontalAdvance(text()) > nameBox().width();
    setToolTip(cut ? text() : QString());
}

void ColorChoice::showEvent(QShowEvent *event)
{
    Pressable::showEvent(event);
    // The look the name is measured in is known once the choice is shown.
    showWholeNameWhenCut();
}

void ColorChoice::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    // The 48 px area is centred in the width and the 36 px swatch in the area, which leaves 6 px
    // around the swatch for the ring of a chosen colour.
    const QRectF area((width() - kSwatchArea) / 2, 0, kSwatchArea, kSwatchArea);
    QRectF swatch(0, 0, kSwatch, kSwatch);
    swatch.moveCenter(area.center());
    QPainterPath shape;
    shape.addEllipse(area);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ringColor = m_color ? adaptEventColor(*m_color, theme->brightness) : theme->velto.inkMuted;
    if (m_color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ringColor);
        painter.drawEllipse(swatch);
    } else {
        QPen dashes(theme->velto.inkMuted, kDashWidth);
        // QPen counts dashes in pen widths, so pixels are divided by 1.5: about 2.67 on and 2.33
        // off.
        dashes.setDashPattern({kDashLength / kDashWidth, (kDashPeriod - kDashLength) / kDashWidth});
        painter.setPen(dashes);
        painter.setBrush(Qt::NoBrush);
        // Drawn 1 px inwards, since half of the 1.5 px pen falls outside the path and would
        // otherwise leave the swatch.
        painter.drawEllipse(swatch.adjusted(1, 1, -1, -1));
    }
    if (isChecked()) {
        painter.setPen(QPen(ringColor, kChosenRing));
        painter.setBrush(Qt::NoBrush);
        // Moved in by half the pen width, so the ring's outer edge meets the area's edge and is
        // not clipped.
        painter.drawEllipse(area.adjusted(kChosenRing / 2, kChosenRing / 2, -kChosenRing / 2, -kChosenRing / 2));
    }
    paintStates(painter, shape, theme->colorScheme.onSurface);
    const QFont font = nameFont();
    painter.setFont(font);
    painter.setPen(isChecked() ? theme->colorScheme.onSurface : theme->velto.inkSoft);
    const QRectF name = nameBox();
    painter.drawText(name, Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, name.width()));
}

} // namespace velto
