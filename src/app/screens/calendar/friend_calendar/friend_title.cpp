/*
 * Draws the dot that stands before a friend's title and words the title itself.
 */
#include "friend_title.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kDot = 12;
constexpr int kGap = 10;
} // namespace

FriendTitleDot::FriendTitleDot(const QColor &color, int spacing, QWidget *parent) : QWidget(parent), m_color(color)
{
    // With a spacing of 0 the width is 12 + 10 = 22, with 8 it is 12 + 2 = 14, and from 10 up just
    // the dot's 12.
    setFixedSize(kDot + std::max(0, kGap - spacing), kDot);
}

void FriendTitleDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(0, 0, kDot, kDot));
}

QString friendCalendarTitle(const Friendship &friendship)
{
    return friendship.nickname + u" 님의 달력"_s;
}

} // namespace velto
