/*
 * Lays texts out in a row and shrinks them by a common scale when they do not fit. Each item keeps
 * its view's full-size look, and every scaled look is made from that one, so repeated shrinking
 * does not add up and a wider line brings the full size back. Adding a view, a layout request and
 * a resize all end in arrange, which estimates the scale from the full widths and then corrects it
 * against the widths the views report.
 */
#include "fitted_line.h"

#include "text_view.h"
#include "theme/theme_scope.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace velto {

namespace {

constexpr double kNarrowing = 0.97;
// Twenty steps of 0.97 bring the scale down to about 54 percent of the first estimate, which
// bounds the search.
constexpr int kNarrowingSteps = 20;

[[nodiscard]] QFont fontOf(const QWidget *widget, const TextLook &look)
{
    const std::shared_ptr<const AppTheme> theme = themeOf(widget);
    return theme->font(look.styleIn(*theme));
}

// The look at `scale` of its full size.
[[nodiscard]] TextLook scaled(const QWidget *widget, const TextLook &full, double scale)
{
    if (scale >= 1)
        return full;
    TextLook look = full;
    // A look without a size of its own is scaled from the pixel size its font resolves to: 16 at
    // scale 0.75 becomes 12.
    const std::optional<double> size = full.styleIn(*themeOf(widget)).size;
    look.size = size.value_or(QFontInfo(fontOf(widget, full)).pixelSize()) * scale;
    return look;
}

} // namespace

FittedLine::FittedLine(int gap, QWidget *parent) : QWidget(parent), m_gap(gap)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FittedLine::add(TextView *view)
{
    view->setParent(this);
    // The look is recorded before arrange runs, since arrange may replace it with a shrunk one.
    m_items.append({view, view->look()});
    view->show();
    updateGeometry();
    arrange();
}

double FittedLine::fullWidth() const
{
    double width = 0;
    bool first = true;
    for (const Item &item : m_items) {
        if (item.view->isHidden())
            continue;
        // The gap goes before each shown text but the first, so hidden ones leave no double gap.
        width += QFontMetricsF(fontOf(this, item.full)).horizontalAdvance(item.view->text()) + (first ? 0 : m_gap);
        first = false;
    }
    return width;
}

int FittedLine::fullAscent() const
{
    int ascent = 0;
    // Hidden texts count here and in the hint's height, unlike in the width, so the baseline and
    // the height stay put as texts come and go.
    for (const Item &item : m_items)
        ascent = std::max(ascent, QFontMetrics(fontOf(this, item.full)).ascent());
    return ascent;
}

QSize FittedLine::sizeHint() const
{
    int height = 0;
    for (const Item &item : m_items)
        height = std::max(height, QFontMetrics(fontOf(this, item.full)).height());
    return {qCeil(fullWidth()), height};
}

bool FittedLine::event(QEvent *event)
{
    // A text changed, came or went.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}

void FittedLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

int FittedLine::widthAt(double scale)
{
    int width = 0;
    bool first = true;
    for (const Item &item : m_items) {
        if (item.view->isHidden())
            continue;
        // Measuring changes the views: each shown one is left in the look for this scale.
        item.view->setLook(scaled(this, item.full, scale));
        width += item.view->sizeHint().width() + (first ? 0 : m_gap);
        first = false;
    }
    return width;
}

void FittedLine::arrange()
{
    const double full = fullWidth();
    m_scale = full > width() && full > 0 ? width() / full : 1;
    // Fonts come in whole pixels, so a shrunk text may be a little wider than its share.
    for (int step = 0; step < kNarrowingSteps && m_scale < 1 && widthAt(m_scale) > width(); ++step)
        m_scale *= kNarrowing;
    // Needed after the loop, which may end without having applied the final scale: at 1 it
    // measures nothing, and after the last step the scale was narrowed once more.
    widthAt(m_scale);
    const int baseline = fullAscent();
    int x = 0;
    for (const Item &item : m_items) {
        if (item.view->isHidden())
            continue;
        const QSize size = item.view->sizeHint();
        // Lowers smaller texts onto the shared baseline: with baseline 20 and an ascent of 15 the
        // top is 5.
        const int top = baseline - QFontMetrics(item.view->textFont()).ascent();
        // Past the smallest size tried, the last text is cut rather than leave the line.
        item.view->setGeometry(x, top, std::min(size.width(), width() - x), size.height());
        x += size.width() + m_gap;
    }
}

} // namespace velto
