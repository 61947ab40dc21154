#include "unread_badge.h"

#include "theme/theme_scope.h"
#include "theme/velto_text.h"
#include "widgets/desktop/accessible_role.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr int kPadding = 5;
} // namespace

UnreadBadge::UnreadBadge(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"nav-unread-badge"_s);
    setAccessibleRole(this, QAccessible::StaticText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hide();
}

void UnreadBadge::setCount(int count)
{
    m_count = count;
    setAccessibleName(text());
    setVisible(count > 0);
    fitToText();
    update();
}

void UnreadBadge::fitToText()
{
    // Shaping the count takes a font load at start, when nothing is unread yet.
    if (m_count == 0)
        return;
    resize(sizeHint());
    updateGeometry();
}

QFont UnreadBadge::textFont() const
{
    return velto::veltoText(this, {}, 10, {.fontWeight = QFont::ExtraBold}).toFont(themeOf(this)->textScale);
}

QSize UnreadBadge::sizeHint() const
{
    const int textWidth = QFontMetrics(textFont()).horizontalAdvance(text());
    return {qMax(pillHeight, textWidth + 2 * kPadding), pillHeight};
}

void UnreadBadge::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->colorScheme.primary);
    painter.drawRoundedRect(rect(), pillHeight / 2.0, pillHeight / 2.0);
    painter.setFont(textFont());
    painter.setPen(theme->colorScheme.onPrimary);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace velto
