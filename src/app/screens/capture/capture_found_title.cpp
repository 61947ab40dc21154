/*
 * Draws a title in two colours with an optional hint after it, and works out its own size. The
 * fonts come from the theme each time they are needed, and the measuring and painting methods
 * share them, so positions and size hints agree. The texts are set once in the constructor; a new
 * count needs a new widget.
 */
#include "capture_found_title.h"

#include "capture_title_look.h"
#include "theme/theme_scope.h"

#include <QPainter>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kHint{&AppTextTheme::bodySmall, &VeltoColors::inkMuted, 12.5};
constexpr int kHintGap = 10;
} // namespace

CaptureFoundTitle::CaptureFoundTitle(int count, double size, const QString &hint, QWidget *parent)
    : QWidget(parent), m_lead(u"찾은 일정 "_s), m_count(u"%1개"_s.arg(count)), m_hint(hint), m_size(size)
{
    setObjectName(u"capture-found-title"_s);
    setAccessibleName(text());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString CaptureFoundTitle::text() const
{
    return m_lead + m_count;
}

QFont CaptureFoundTitle::titleFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(captureTitleLook(m_size).styleIn(*theme));
}

QFont CaptureFoundTitle::hintFont() const
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    return theme->font(kHint.styleIn(*theme));
}

// Measures the lead and the count as one text. The minimum width and the place where the hint
// starts both rest on this.
double CaptureFoundTitle::titleWidth() const
{
    return QFontMetricsF(titleFont()).horizontalAdvance(text());
}

QSize CaptureFoundTitle::sizeHint() const
{
    const double hint = m_hint.isEmpty() ? 0 : kHintGap + QFontMetricsF(hintFont()).horizontalAdvance(m_hint);
    // Widths are added first and rounded up once: 120.3 + 10 + 80.5 gives 211. The height is a
    // quarter more than the font's, which leaves air around the line.
    return {int(std::ceil(titleWidth() + hint)), int(std::ceil(QFontMetricsF(titleFont()).height() * 1.25))};
}

QSize CaptureFoundTitle::minimumSizeHint() const
{
    // The hint gives way first; the count stays whole.
    return {int(std::ceil(titleWidth())), sizeHint().height()};
}

void CaptureFoundTitle::paintEvent(QPaintEvent *)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(this);
    QPainter painter(this);
    const QFont title = titleFont();
    const QFontMetricsF metrics(title);
    // Centres the title's line in the height and goes down to its baseline: height 25, font height
    // 20 and ascent 16 give 2.5 + 16 = 18.5. The smaller hint uses the same value, so both stand
    // on one line.
    const double baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.setFont(title);
    painter.setPen(theme->colorScheme.onSurface);
    painter.drawText(QPointF(0, baseline), m_lead);
    // The lead ends in a space that is part of this width, so the count needs no extra gap.
    const double leadWidth = metrics.horizontalAdvance(m_lead);
    painter.setPen(theme->velto.accent);
    painter.drawText(QPointF(leadWidth, baseline), m_count);
    if (m_hint.isEmpty())
        return;
    const double x = titleWidth() + kHintGap;
    const QFont hint = hintFont();
    // The hint gets only what is left to the right of its start, so the ellipsis depends on the
    // current width.
    const QString shown = QFontMetricsF(hint).elidedText(m_hint, Qt::ElideRight, width() - x);
    painter.setFont(hint);
    painter.setPen(kHint.colorIn(*theme));
    painter.drawText(QPointF(x, baseline), shown);
}

} // namespace velto
