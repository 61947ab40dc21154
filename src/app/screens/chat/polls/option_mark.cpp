/*
 * Paints a poll option's mark as a faint outline, or filled with a colour and a check on top.
 * setShape() stores the form and the colour and asks for a repaint only when one of them changed;
 * paintEvent() reads both and looks up the theme afresh at each paint.
 */
#include "option_mark.h"

#include "theme/theme_scope.h"
#include "widgets/icons/icon.h"

#include <QPainter>

namespace velto {

namespace {
constexpr int kSize = 20;
constexpr double kLine = 1.6;
constexpr double kCorner = 6;
constexpr double kEmptyOpacity = 0.30;
constexpr int kCheck = 14;
} // namespace

OptionMark::OptionMark(QWidget *parent) : QWidget(parent)
{
    setFixedSize(kSize, kSize);
}

void OptionMark::setShape(bool square, std::optional<QColor> chosen)
{
    if (square == m_square && chosen == m_chosen)
        return;
    m_square = square;
    m_chosen = chosen;
    update();
}

void OptionMark::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QColor line = m_chosen.value_or(theme->colorScheme.onSurface);
    if (!m_chosen)
        line.setAlphaF(static_cast<float>(kEmptyOpacity));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, kLine));
    painter.setBrush(m_chosen ? QBrush(*m_chosen) : QBrush(Qt::NoBrush));
    // A stroke is centred on its path, so the box is drawn in by half the pen, 0.8 on each side:
    // 18.4 of the 20 pixels, with the outline wholly inside the widget.
    const QRectF box = QRectF(rect()).adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2);
    if (m_square)
        painter.drawRoundedRect(box, kCorner, kCorner);
    else
        painter.drawEllipse(box);
    if (m_chosen) {
        QRectF check(0, 0, kCheck, kCheck);
        check.moveCenter(box.center());
        paintIcon(painter, Icon::check, check, theme->colorScheme.onSecondary);
    }
}

} // namespace velto
