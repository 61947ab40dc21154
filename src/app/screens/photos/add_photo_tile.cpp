/*
 * Paints a pressable tile in layers: the paper fill, the dashed outline, the press states, then
 * the icon over the label. The opacity is set before the first layer, so it dims them all alike
 * when the tile's enabled state calls for it.
 */
#include "add_photo_tile.h"

#include "photo_view_paint.h"
#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kLine = 1.5;
// Dashes 6 px long with 5-px gaps, walked along the outline.
constexpr double kDash = 6;
constexpr double kGap = 5;
constexpr double kIcon = 22;
constexpr double kLabelGap = 4;
} // namespace

AddPhotoTile::AddPhotoTile(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"add-photo-tile"_s);
    // The painted label is read back from this text.
    setText(u"사진 담기"_s);
}

void AddPhotoTile::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const VeltoColors &colors = theme->velto;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());
    painter.fillPath(shape, colors.paper);
    // A pen's dash pattern counts in pen widths.
    QPen dashes(colors.outline, kLine, Qt::CustomDashLine, Qt::FlatCap);
    // With a 1.5-px pen, 6 px becomes 6 / 1.5 = 4 pen widths and 5 px becomes about 3.33.
    dashes.setDashPattern({kDash / kLine, kGap / kLine});
    painter.setPen(dashes);
    // A stroke is centred on its path, so moving the path in by half the pen, 0.75 px, keeps the
    // line inside the widget. The radius shrinks equally, to 13.25, to stay parallel to the fill's
    // corner.
    const double inset = kLine / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                            cornerRadius - inset);
    paintStates(painter, shape, colors.accent);

    AppTextStyle style = theme->textTheme.labelMedium;
    style.weight = QFont::ExtraBold;
    paintIconOverLabel(painter, QRectF(rect()), Icon::add, kIcon, kLabelGap, theme->font(style), text(), colors.accent);
}

} // namespace velto
