#include "theme_tag.h"

#include "theme/app_theme.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr TextLook kTagLook{&AppTextTheme::labelSmall, &VeltoColors::secondaryAccent, std::nullopt, QFont::Bold};
constexpr double kRadius = 10;

} // namespace

ThemeTag::ThemeTag(const QString &name, QWidget *parent) : TextView(name, kTagLook, parent)
{
    setObjectName(u"event-theme-tag"_s);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ThemeTag::setColor(const QColor &color)
{
    m_fill = color;
    setInkColor(color);
}

QSize ThemeTag::sizeHint() const
{
    return TextView::sizeHint() + QSize(14, 4);
}

void ThemeTag::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(m_fill, 0.18));
        painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    }
    TextView::paintEvent(event);
}

} // namespace velto
