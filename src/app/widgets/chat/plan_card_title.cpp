/*
 * Measures and draws a title whose line count is capped. Measuring and painting each build a fresh
 * Paragraph from the same text, font, line height and line limit, so the height a layout reserves
 * at a width is the height painted there. Font and line height are read from the theme on each
 * call and nothing is cached.
 */
#include "plan_card_title.h"

#include "theme/theme_scope.h"
#include "widgets/paint/paragraph.h"

#include <QPainter>
#include <QtMath>

namespace velto {

PlanCardTitle::PlanCardTitle(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    setAccessibleName(title);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QFont PlanCardTitle::titleFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    AppTextStyle style = theme->textTheme.titleMedium;
    style.weight = QFont::ExtraBold;
    return theme->font(style);
}

double PlanCardTitle::lineHeight() const
{
    return themeOf(this)->textTheme.titleMedium.height.value_or(1.2);
}

QStringList PlanCardTitle::linesAt(int width) const
{
    Paragraph title(m_title, titleFont(), lineHeight(), maximumLines);
    title.layout(width);
    return title.lines();
}

int PlanCardTitle::heightForWidth(int width) const
{
    Paragraph title(m_title, titleFont(), lineHeight(), maximumLines);
    // Rounded up because widgets have whole-pixel heights: 50.4 becomes 51, where 50 would cut the
    // last line.
    return qCeil(title.layout(width).height());
}

QSize PlanCardTitle::sizeHint() const
{
    // Laid out at the greatest width a widget can have, so the hint is the size of the title
    // before any wrapping for width.
    Paragraph title(m_title, titleFont(), lineHeight(), maximumLines);
    const QSizeF natural = title.layout(QWIDGETSIZE_MAX);
    return {qCeil(natural.width()), qCeil(natural.height())};
}

void PlanCardTitle::paintEvent(QPaintEvent *)
{
    Paragraph title(m_title, titleFont(), lineHeight(), maximumLines);
    title.layout(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    title.draw(painter, QPointF(0, 0), themeOf(this)->textTheme.titleMedium.color);
}

} // namespace velto
