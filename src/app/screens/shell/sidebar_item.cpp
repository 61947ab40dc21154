#include "sidebar_item.h"

#include "nav_tab_icons.h"
#include "theme/theme_scope.h"
#include "unread_badge.h"
#include "widgets/paint/color_math.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kHeight = 44;
constexpr int kCompactWidth = 48;
constexpr int kGlyph = 24;
constexpr int kPadding = 12;
constexpr int kLabelGap = 12;
constexpr int kBadgeGap = 8;
constexpr double kRadius = 10;
} // namespace

SidebarItem::SidebarItem(NavTab tab, bool compact, QWidget *parent) : NavTabButton(tab, parent), m_compact(compact)
{
    if (compact) {
        setObjectName(u"sidebar-item-"_s + tab.name());
        setToolTip(tab.label());
        setFixedSize(kCompactWidth, kHeight);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

QSize SidebarItem::sizeHint() const
{
    if (m_compact)
        return {kCompactWidth, kHeight};
    return {kPadding + kGlyph + kLabelGap + QFontMetrics(labelFont()).horizontalAdvance(tab().label()) + kPadding,
            kHeight};
}

QFont SidebarItem::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.labelLarge;
    // The nearest weight the font has: semi-bold for the selected tab, regular for the others.
    style.weight = AppFont::fromFamily(style.family).spec().weightFor(isSelected() ? QFont::DemiBold : QFont::Normal);
    return theme->font(style);
}

QRectF SidebarItem::glyphBox() const
{
    const double left = m_compact ? (width() - kGlyph) / 2.0 : kPadding;
    return {left, (height() - kGlyph) / 2.0, kGlyph, kGlyph};
}

void SidebarItem::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const QColor surface = theme->colorScheme.surface;
    const QColor stated = isSelected() ? theme->colorScheme.secondary : withOpacity(theme->colorScheme.onSurface, 0.7);
    // Blended onto the bar's surface here: translucent fills of the first frame set Qt's fill threads going.
    const QColor ink = alphaBlend(stated, surface);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    if (isSelected())
        painter.fillPath(shape, alphaBlend(withOpacity(theme->colorScheme.secondary, 0.12), surface));
    paintStates(painter, shape, stated);
    paintIcon(painter, navTabIcon(tab(), isSelected()), glyphBox(), ink);
    if (m_compact)
        return;
    painter.setFont(labelFont());
    painter.setPen(ink);
    const double left = glyphBox().right() + kLabelGap;
    painter.drawText(QRectF(left, 0, width() - left - kPadding, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     tab().label());
}

QPoint SidebarItem::badgePlace() const
{
    if (m_compact)
        return overCorner(glyphBox());
    const int labelEnd =
        static_cast<int>(glyphBox().right()) + kLabelGap + QFontMetrics(labelFont()).horizontalAdvance(tab().label());
    return {labelEnd + kBadgeGap, (height() - UnreadBadge::pillHeight) / 2};
}

} // namespace velto
