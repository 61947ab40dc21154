/*
 * Paints one avatar for a single name and otherwise two overlapping ones, each through
 * paintAvatar. Names and colours are parallel lists matched by index, and the colours may be the
 * shorter. Only the first two members are drawn, but the accessible name lists them all.
 */
#include "group_avatar.h"

#include "friend_avatar.h"
#include "theme/theme_scope.h"

#include <QPainter>
#include <QtMath>

namespace velto {

namespace {
constexpr double kSingleShare = 0.82;
constexpr double kPairShare = 0.66;
constexpr double kRing = 2;
} // namespace

GroupAvatar::GroupAvatar(const QStringList &names, const QList<QColor> &colors, double size, QWidget *parent)
    : QWidget(parent), m_names(names), m_colors(colors), m_size(size)
{
    setFixedSize(qCeil(size), qCeil(size));
    setAccessibleName(names.join(u", "));
}

void GroupAvatar::setMembers(const QStringList &names, const QList<QColor> &colors)
{
    if (names == m_names && colors == m_colors)
        return;
    m_names = names;
    m_colors = colors;
    setAccessibleName(names.join(u", "));
    update();
}

void GroupAvatar::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    if (m_names.size() == 1) {
        // A size of 50 gives a disc of 41, set 4.5 in from each edge.
        const double side = kSingleShare * m_size;
        const double offset = (m_size - side) / 2;
        const QColor color = m_colors.isEmpty() ? theme->colorScheme.primary : m_colors.first();
        paintAvatar(painter, *this, QRectF(offset, offset, side, side), m_names.first(), color);
        return;
    }
    // The scheme has no separate container colours; its surface stands in for the highest one.
    const QColor neutral = theme->colorScheme.surface;
    const double side = kPairShare * m_size;
    // value() copes with short lists: without any names both discs are still drawn, each with the
    // sign of an empty name.
    paintAvatar(painter, *this, QRectF(0, 0, side, side), m_names.value(0), m_colors.value(0, neutral));
    // The ring lies outside the front avatar; the two together reach the corner.
    const QRectF front(m_size - side - kRing, m_size - side - kRing, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->scaffoldBackground);
    // Must come after the back avatar and before the front one, as it cuts the gap between them.
    // At a size of 50 the discs are 33 wide, the front one starts at 15 and the ring spans 13 to
    // 50.
    painter.drawEllipse(front.adjusted(-kRing, -kRing, kRing, kRing));
    paintAvatar(painter, *this, front, m_names.value(1), m_colors.value(1, neutral));
}

} // namespace velto
