/*
 * Draws a coloured disc with the first character of a name on it. The painting is a free function,
 * so that other widgets can put avatars into discs of their own; FriendAvatar only holds name,
 * colour and size and calls it for its own area.
 */
#include "friend_avatar.h"

#include "models/friend.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"

#include <QPainter>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kSignShare = 0.4;
} // namespace

QString avatarSign(const QString &name)
{
    const QList<uint> codePoints = name.toUcs4();
    if (codePoints.isEmpty())
        return u"?"_s;
    // Taken after conversion to UCS-4, so a surrogate pair counts as one character; of an emoji
    // joined from several code points only the first is kept.
    const char32_t first = codePoints.first();
    return QString::fromUcs4(&first, 1);
}

void paintAvatar(QPainter &painter, const QWidget &widget, const QRectF &disc, const QString &name, const QColor &color)
{
    // Font, pen, brush and render hint all change below; callers that go on painting get their own
    // state back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(disc);
    const QColor ink = friendInk(color);
    painter.setFont(veltoText(&widget, ink, kSignShare * disc.width(), {.fontWeight = QFont::ExtraBold})
                        .toFont(themeOf(&widget)->textScale));
    painter.setPen(ink);
    painter.drawText(disc, Qt::AlignCenter, avatarSign(name));
    painter.restore();
}

FriendAvatar::FriendAvatar(const QString &name, const QColor &color, double size, QWidget *parent)
    : QWidget(parent), m_name(name), m_color(color), m_size(size)
{
    // A fractional size is rounded up, so 33.5 gives a widget of 34 while the disc keeps 33.5.
    setFixedSize(qCeil(size), qCeil(size));
    setAccessibleName(name);
}

void FriendAvatar::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    setAccessibleName(name);
    update();
}

void FriendAvatar::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void FriendAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintAvatar(painter, *this, QRectF(0, 0, m_size, m_size), m_name, m_color);
}

} // namespace velto
