#include "text_view.h"

#include "theme/theme_scope.h"
#include "widgets/paint/text_shadow.h"

#include <QFontMetrics>
#include <QPainter>

namespace velto {

TextView::TextView(const QString &text, TextLook look, QWidget *parent)
    : QWidget(parent), m_text(text), m_look(std::move(look))
{
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextView::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void TextView::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextView::setElided(bool elided)
{
    m_elided = elided;
    setSizePolicy(elided ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

QFont TextView::textFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(m_look.style(*theme));
}

QSize TextView::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), m_alignment, m_text);
    return {bounds.width(), qMax(bounds.height(), metrics.height())};
}

QSize TextView::minimumSizeHint() const
{
    return m_elided ? QSize(0, sizeHint().height()) : sizeHint();
}

void TextView::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const AppTextStyle style = m_look.style(*theme);
    QPainter painter(this);
    painter.setFont(theme->font(style));
    const QString shown = m_elided ? painter.fontMetrics().elidedText(m_text, Qt::ElideRight, width()) : m_text;
    paintTextShadows(painter, rect(), static_cast<int>(m_alignment), shown, painter.font(), style.shadows);
    painter.setPen(m_look.color(*theme));
    painter.drawText(rect(), static_cast<int>(m_alignment), shown);
}

} // namespace velto
