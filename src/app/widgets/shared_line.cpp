/*
 * Places its widgets by hand, without a Qt layout, so it has to answer size questions and react to
 * changed items itself. Adding a widget, a resize and a layout request from an item all end in
 * arrange(). That collects the wanted and least widths, has share() fit them into the room without
 * the gaps, and sets each widget's geometry.
 */
#include "shared_line.h"

#include <QEvent>

#include <algorithm>
#include <numeric>

namespace velto {

namespace {

[[nodiscard]] int sum(const QList<int> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

// Each widget's width when none may be wider than `cap`.
[[nodiscard]] QList<int> capped(const QList<int> &natural, const QList<int> &least, int cap)
{
    QList<int> widths;
    // The minimum wins over the cap, so the sum can stay above the room when the minimums alone do
    // not fit.
    for (qsizetype index = 0; index < natural.size(); ++index)
        widths.append(std::max(least[index], std::min(natural[index], cap)));
    return widths;
}

} // namespace

SharedLine::SharedLine(int gap, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent), m_gap(gap), m_alignment(alignment)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SharedLine::add(QWidget *item)
{
    item->setParent(this);
    m_items.append(item);
    // Qt hides a widget when its parent is set, so it has to be shown again.
    item->show();
    updateGeometry();
    arrange();
}

QSize SharedLine::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QWidget *item : m_items) {
        width += item->sizeHint().width() + (width > 0 ? m_gap : 0);
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize SharedLine::minimumSizeHint() const
{
    int width = 0;
    for (const QWidget *item : m_items)
        width += item->minimumSizeHint().width() + (width > 0 ? m_gap : 0);
    return {width, sizeHint().height()};
}

// For example, 100, 60 and 30 with no minimums in a room of 141: a cap of 55 gives 140, a cap of
// 56 gives 142, so 55 is taken and the pixel left over makes it 56, 55 and 30.
QList<int> SharedLine::share(const QList<int> &natural, const QList<int> &least, int room)
{
    if (sum(natural) <= room)
        return natural;
    // The largest cap under which they all fit, then the pixels left over to the capped ones.
    int low = 0;
    int high = natural.isEmpty() ? 0 : *std::max_element(natural.begin(), natural.end());
    while (low < high) {
        // Rounding up is needed: with `high` one above `low`, rounding down would give `low` again
        // and the search would never end.
        const int middle = (low + high + 1) / 2;
        if (sum(capped(natural, least, middle)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    QList<int> widths = capped(natural, least, low);
    int left = room - sum(widths);
    for (qsizetype index = 0; index < widths.size() && left > 0; ++index) {
        // Only widgets held back by the cap gain a pixel, not those at their own width or at a
        // higher minimum. One pass is enough, since a pixel for each of them would have meant a
        // larger cap.
        if (widths[index] == low && natural[index] > low) {
            ++widths[index];
            --left;
        }
    }
    return widths;
}

bool SharedLine::event(QEvent *event)
{
    // A widget's new text asks for a new size and a new share of the line.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}

void SharedLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void SharedLine::arrange()
{
    QList<int> natural;
    QList<int> least;
    for (const QWidget *item : std::as_const(m_items)) {
        natural.append(item->sizeHint().width());
        least.append(item->minimumSizeHint().width());
    }
    const int gaps = m_items.isEmpty() ? 0 : m_gap * static_cast<int>(m_items.size() - 1);
    const QList<int> widths = share(natural, least, std::max(width() - gaps, 0));
    // When the minimums overflow the line, the start stays at 0 and the excess runs off the right
    // end.
    int x = 0;
    if (m_alignment & Qt::AlignHCenter)
        x = std::max((width() - sum(widths) - gaps) / 2, 0);
    else if (m_alignment & Qt::AlignRight)
        x = std::max(width() - sum(widths) - gaps, 0);
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        QWidget *item = m_items[index];
        const int itemHeight = std::min(item->sizeHint().height(), height());
        item->setGeometry(x, (height() - itemHeight) / 2, widths[index], itemHeight);
        x += widths[index] + m_gap;
    }
}

} // namespace velto
