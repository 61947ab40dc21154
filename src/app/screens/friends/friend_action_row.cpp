#include "friend_action_row.h"

#include "theme/theme_scope.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velto {

namespace {
constexpr double kRadius = 16;
constexpr int kSide = 18;
constexpr int kIcon = 22;
constexpr int kGap = 12;
} // namespace

FriendActionRow::FriendActionRow(Icon icon, const QString &label, ThemeColor color, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_color(color)
{
    setText(label);
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont FriendActionRow::labelFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.bodyLarge;
    style.weight = QFont::Bold;
    return theme->font(style);
}

QSize FriendActionRow::sizeHint() const
{
    return {2 * kSide + kIcon + kGap + QFontMetrics(labelFont()).horizontalAdvance(text()), rowHeight};
}

void FriendActionRow::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = *themeOf(this);
    const QColor ink = m_color.resolve(theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, theme.colorScheme.surface);
    paintStates(painter, shape, ink);
    paintIcon(painter, m_icon, QRectF(kSide, (height() - kIcon) / 2.0, kIcon, kIcon), ink);
    painter.setFont(labelFont());
    painter.setPen(ink);
    painter.drawText(QRect(kSide + kIcon + kGap, 0, width() - kSide * 2 - kIcon - kGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace velto
