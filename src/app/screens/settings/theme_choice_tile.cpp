/*
 * Paints a card of fixed height that stands for one colour theme. The button's checked state holds
 * the selection: setSelected writes it and paintEvent reads it for the border and the check. Since
 * nextCheckState does nothing, a click leaves that state alone, so the owner has to call
 * setSelected after a pick. Background, accent circles and label ink come from the offered theme,
 * while border and check use the colours of the running one.
 */
#include "theme_choice_tile.h"

#include "models/velto_palette.h"
#include "theme/text_look.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kRadius = 14;
constexpr double kPadding = 12;
constexpr double kSwatch = 18;
constexpr double kSwatchGap = 5;
constexpr double kCheck = 18;
constexpr int kHeight = 78;
// The swatches and the check in one row; narrower, the row shrinks to fit beside the padding.
constexpr double kRowWidth = 3 * kSwatch + 3 * kSwatchGap + kCheck;
// The yellow of free days, the same in every theme.
constexpr QRgb kFreeYellow = 0xFFE8C25C;

constexpr TextLook kLabelLook{&AppTextTheme::labelLarge, &AppColorScheme::onSurface, 14, QFont::Bold};

} // namespace

ThemeChoiceTile::ThemeChoiceTile(VeltoThemeChoice choice, QWidget *parent) : Pressable(parent), m_choice(choice)
{
    setObjectName(u"theme-"_s + choice.name());
    setAccessibleName(choice.label() + u" 테마"_s);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThemeChoiceTile::setSelected(bool selected)
{
    setChecked(selected);
    update();
}

QSize ThemeChoiceTile::sizeHint() const
{
    return {120, kHeight};
}

QSize ThemeChoiceTile::minimumSizeHint() const
{
    return {60, kHeight};
}

void ThemeChoiceTile::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const VeltoPalette &palette = theme.brightness == Brightness::dark ? m_choice.dark() : m_choice.light();
    const bool selected = isChecked();
    const double border = selected ? 2 : 1;
    // A pen is centred on its path, so the box shrinks by half the border to keep the whole stroke
    // inside the widget: 1 on each side when selected, 0.5 otherwise.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());
    painter.fillPath(shape, QColor(palette.background));
    painter.setPen(QPen(selected ? theme.velto.accent : theme.velto.outline, border));
    painter.drawPath(shape);

    // At the hinted width of 120, 96 is left for a row of 87 and the scale stays 1. At the minimum
    // of 60 only 36 is left, and swatches, gaps and check shrink to about 0.41.
    const double scale = qMin(1.0, (width() - 2 * kPadding) / kRowWidth);
    const double swatch = kSwatch * scale;
    const double gap = kSwatchGap * scale;
    QPointF at(kPadding, kPadding);
    painter.setPen(QPen(withOpacity(theme.colorScheme.onSurface, 0.12), 1));
    for (const QRgb color : {palette.secondaryAccent, kFreeYellow, palette.complementAccent}) {
        painter.setBrush(QColor(color));
        painter.drawEllipse(QRectF(at, QSizeF(swatch, swatch)));
        at.rx() += swatch + gap;
    }
    if (selected) {
        const double check = kCheck * scale;
        paintIcon(painter, Icon::checkCircleFilled,
                  QRectF(width() - kPadding - check, kPadding + (swatch - check) / 2, check, check),
                  theme.velto.accent);
    }

    const QFont font = theme.font(kLabelLook.styleIn(theme));
    painter.setFont(font);
    painter.setPen(QColor(palette.ink));
    // The box ends at the height less the padding whatever the swatch size, so the bottom-aligned
    // label keeps its place when the swatches shrink. At full size it runs from y 30 to 66.
    const QRectF labelBox(kPadding, kPadding + swatch, width() - 2 * kPadding, height() - 2 * kPadding - swatch);
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetricsF(font).elidedText(m_choice.label(), Qt::ElideRight, labelBox.width()));
    paintStates(painter, shape, QColor(palette.ink));
}

} // namespace velto
