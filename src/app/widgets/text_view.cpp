#include "text_view.h"

#include "theme/theme_scope.h"
#include "widgets/paint/text_shadow.h"

#include <QFontMetrics>
#include <QPainter>

namespace velto {

TextView::TextView(const QString &text, TextLook look, QWidget *parent) : QWidget(parent), m_text(text), m_look(look)
{
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextView::setLook(TextLook look)
{
    if (look == m_look)
        return;
    m_look = look;
    updateGeometry();
    update();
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

void TextView::setWrapped(bool wrapped)
{
    m_wrapped = wrapped;
    QSizePolicy policy(QSizePolicy::Preferred, wrapped ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrapped);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

int TextView::flags() const
{
    return static_cast<int>(m_alignment) | (m_wrapped ? Qt::TextWordWrap : 0);
}

int TextView::heightForWidth(int width) const
{
    const QFontMetrics metrics(textFont());
    return qMax(metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), flags(), m_text).height(), metrics.height());
}

QFont TextView::textFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(m_look.styleIn(*theme));
}

QSize TextView::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), m_alignment, m_text);
    return {bounds.width(), qMax(bounds.height(), metrics.height())};
}

QSize TextView::minimumSizeHint() const
{
    return m_elided || m_wrapped ? QSize(0, QFontMetrics(textFont()).height()) : sizeHint();
}

void TextView::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    const AppTextStyle style = m_look.styleIn(*theme);
    QPainter painter(this);
    painter.setFont(theme->font(style));
    const QString shown = m_elided ? painter.fontMetrics().elidedText(m_text, Qt::ElideRight, width()) : m_text;
    paintTextShadows(painter, rect(), flags(), shown, painter.font(), style.shadows);
    painter.setPen(m_look.colorIn(*theme));
    painter.drawText(rect(), flags(), shown);
}

} // namespace velto
