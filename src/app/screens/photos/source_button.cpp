/*
 * Paints a button by hand in layers: the rounded fill, the interaction states, then the icon over
 * the label. sizeHint and paintEvent both take their font from labelFont, so the text is measured
 * as it is drawn.
 */
#include "source_button.h"

#include "photo_view_paint.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kMinimumHeight = 88;
constexpr double kRadius = 16;
constexpr double kIcon = 28;
constexpr double kIconGap = 6;
} // namespace

SourceButton::SourceButton(QWidget *parent) : Pressable(parent)
{
    setText(u"보관함에서 고르기"_s);
    setObjectName(u"photo-attach-library"_s);
    // The fixed vertical policy makes a layout keep the height from sizeHint, while the width
    // takes what room there is.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont SourceButton::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    // A copy, so that the bold weight stays out of the shared theme.
    AppTextStyle style = theme->textTheme.labelLarge;
    style.weight = QFont::Bold;
    return theme->font(style);
}

QSize SourceButton::sizeHint() const
{
    // Rounded up so that the label keeps its full width: an advance of 120.3 gives 121 + 32 = 153.
    return {qCeil(QFontMetricsF(labelFont()).horizontalAdvance(text())) + 32, kMinimumHeight};
}

void SourceButton::paintEvent(QPaintEvent *)
{
    const VeltoColors colors = velto(this);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    QPainter painter(this);
    painter.setOpacity(enabledOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, colors.accentSoft);
    paintStates(painter, shape, colors.accent);

    paintIconOverLabel(painter, QRectF(rect()), Icon::photoLibrary, kIcon, kIconGap, labelFont(), text(),
                       colors.accent);
}

} // namespace velto
