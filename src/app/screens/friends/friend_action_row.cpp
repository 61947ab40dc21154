/*
 * Lays out a button row by hand, with the label as a child widget and the background, states and
 * icon painted by the row itself. The size hints, resizeEvent and paintEvent work from the same
 * side, icon and gap constants, so the label and the icon keep their distance only while all of
 * them agree.
 */
#include "friend_action_row.h"

#include "theme/theme_scope.h"
#include "widgets/text_view.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 16;
constexpr int kSide = 18;
constexpr int kIcon = 22;
constexpr int kGap = 12;
} // namespace

FriendActionRow::FriendActionRow(Icon icon, const QString &label, ThemeColor color, QWidget *parent)
    : Pressable(parent), m_icon(icon), m_color(color),
      m_label(new TextView(label, {&AppTextTheme::bodyLarge, color, std::nullopt, QFont::Bold}, this))
{
    // paintEvent draws no button text, as m_label shows it; this gives the button itself a text to
    // be known by.
    setText(label);
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A friend's nickname may make the label longer than the row: cut, and whole in the tooltip.
    m_label->setObjectName(u"friend-action-label"_s);
    m_label->setElided(true);
    // Presses and hover over the label go to the row beneath it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setToolTipOwner(this);
}

QSize FriendActionRow::sizeHint() const
{
    return {2 * kSide + kIcon + kGap + m_label->sizeHint().width(), rowHeight};
}

QSize FriendActionRow::minimumSizeHint() const
{
    // The label's width is left out, so a long one cannot widen the sheet: the row may shrink to
    // 36 + 22 + 12 = 70.
    return {2 * kSide + kIcon + kGap, rowHeight};
}

void FriendActionRow::resizeEvent(QResizeEvent *event)
{
    Pressable::resizeEvent(event);
    const int left = kSide + kIcon + kGap;
    // In a row 300 wide the label starts at 52 and gets 300 - 52 - 18 = 230; below 70 the width
    // stays at zero instead of turning negative.
    m_label->setGeometry(left, 0, qMax(0, width() - left - kSide), height());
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
}

} // namespace velto
