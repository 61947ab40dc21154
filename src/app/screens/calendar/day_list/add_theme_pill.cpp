/*
 * Draws a pill-shaped button with a plus icon and a fixed label, and opens the theme dialog when
 * it is clicked. sizeHint() and paintEvent() share labelFont() and the same paddings, so the
 * measured width fits what is painted; a change to one has to be made in the other.
 */
#include "add_theme_pill.h"

#include "screens/calendar/themes/theme_edit_dialog.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/frame/screen_action.h"
#include "widgets/icons/icon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

const QString kLabel = u"빛깔 추가"_s;
constexpr double kIcon = 16;
constexpr double kGap = 4;
constexpr double kPadding = 14;
constexpr double kBorder = 1.5;

ScreenAction openNewTheme(AddThemePill *pill)
{
    co_await showThemeEditDialog(pill);
}

} // namespace

AddThemePill::AddThemePill(QWidget *parent) : Pressable(parent)
{
    setObjectName(u"add-theme-pill"_s);
    setText(kLabel);
    connect(this, &QAbstractButton::clicked, this, [this] { openNewTheme(this); });
}

QFont AddThemePill::labelFont() const
{
    return veltoText(this, {}, 13.5, {.fontWeight = QFont::DemiBold}).toFont(themeOf(this)->textScale);
}

QSize AddThemePill::sizeHint() const
{
    const double label = QFontMetricsF(labelFont()).horizontalAdvance(kLabel);
    // The fixed parts come to 48: two paddings of 14, the icon's 16 and the gap of 4. A label 50.2
    // wide makes 98.2, rounded up to 99 so that it is not cut.
    return {qCeil(2 * kPadding + kIcon + kGap + label), tapHeight};
}

QRectF AddThemePill::pillRect() const
{
    // A stroke lies half on each side of its path, so the path is drawn in by 0.75. At a width of
    // 100 it runs from 0.75 to 99.25, and the border's outer edges meet 0 and 100.
    return {kBorder / 2, (height() - pillHeight) / 2.0 + kBorder / 2, width() - kBorder, pillHeight - kBorder};
}

void AddThemePill::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor ink = theme->velto.inkSoft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabledOpacity());
    const QRectF pill = pillRect();
    QPainterPath shape;
    shape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(QPen(theme->velto.outline, kBorder));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    paintStates(painter, shape, ink);
    const QRectF icon(kPadding, pill.center().y() - kIcon / 2, kIcon, kIcon);
    paintIcon(painter, Icon::add, icon, ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    painter.drawText(QRectF(icon.right() + kGap, pill.top(), width(), pill.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     kLabel);
}

} // namespace velto
