#include "lazy_keyed_list.h"

#include "widgets/desktop/reading_order.h"
#include "widgets/motion/reduced_motion.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <algorithm>

namespace velto {

namespace {
constexpr int kDefaultEstimate = 64;
// Within this many pixels of the end the view counts as showing it.
constexpr int kEndSlack = 4;
} // namespace

LazyKeyedList::LazyKeyedList(QAbstractScrollArea *scroll, Keeping keeping, QWidget *parent)
    : QWidget(parent), m_scroll(scroll), m_keeping(keeping), m_estimate(kDefaultEstimate),
      m_followEnd(keeping == Keeping::rowInView)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QScrollBar *bar = m_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (m_keepingView)
            return;
        // The user moved the held widget: it stays where they took it.
        if (m_hold && !m_hold->widget.isNull())
            m_hold->y = m_hold->widget->mapTo(m_scroll->viewport(), QPoint(0, 0)).y();
        if (m_keeping == Keeping::scrollValue) {
            // A plain list stays on a row it was taken to only until the user scrolls.
            m_anchor.reset();
            arrange();
            return;
        }
        // Scrolled by the user or an animation: the view stays where they took it.
        m_followEnd = value >= bar->maximum() - m_trail - kEndSlack;
        m_anchor = m_followEnd ? std::nullopt : anchorInView();
        arrange();
    });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { keepView(); });
    m_scroll->viewport()->installEventFilter(this);
}

void LazyKeyedList::setSpacing(int spacing)
{
    m_spacing = spacing;
    arrange();
}

void LazyKeyedList::setEstimatedHeight(int height)
{
    m_estimate = height;
    arrange();
}

void LazyKeyedList::setItems(QList<KeyedItem> items)
{
    const QList<QWidget *> widgets = m_items.update(std::move(items), KeyedItems::Making::kept);
    for (qsizetype index = 0; index < widgets.size(); ++index) {
        if (QWidget *row = widgets.at(index))
            adopt(*row, index);
    }
    // The keyboard goes back into a remade row while it stands where it is shown, before a row
    // far from the view could be dropped for not holding it.
    layOutTops();
    for (qsizetype index = 0; index < widgets.size(); ++index) {
        if (QWidget *row = widgets.at(index))
            place(*row, index);
    }
    m_items.restoreFocus();
    arrange();
}

void LazyKeyedList::followEnd()
{
    dropHold();
    if (m_keeping == Keeping::scrollValue) {
        // Kept on the last row, so that the rows made near the end measure before the view lands.
        if (count() > 0)
            (void)scrollToKey(m_items.items().constLast().key(), 1);
        return;
    }
    m_followEnd = true;
    m_anchor.reset();
    arrange();
}

bool LazyKeyedList::scrollToKey(const QString &key, double alignment, std::chrono::milliseconds duration)
{
    const qsizetype index = m_items.indexOf(key);
    if (index < 0)
        return false;
    dropHold();
    // Measured, not estimated, so that the row lands right at any alignment.
    (void)madeRow(index);
    const int free = m_scroll->viewport()->height() - heightOf(index);
    if (duration.count() <= 0) {
        // Kept on the row itself, the view lands right however the rows before it measure.
        m_followEnd = false;
        m_anchor = Anchor{.key = key, .offset = -int(alignment * free)};
        arrange();
        return true;
    }
    QScrollBar *bar = m_scroll->verticalScrollBar();
    auto *glide = new QPropertyAnimation(bar, "value", bar);
    glide->setDuration(int(duration.count()));
    glide->setEasingCurve(QEasingCurve::InOutCubic);
    glide->setEndValue(
        std::clamp(listTopInContent() + m_tops.at(index) - int(alignment * free), bar->minimum(), bar->maximum()));
    play(glide);
    return true;
}

void LazyKeyedList::holdInPlace(QWidget *widget)
{
    if ((m_hold && m_hold->widget == widget) || rowHolding(widget) < 0)
        return;
    // The room left for the widget held before stays: taken back now, it would move the view.
    m_hold = Hold{.widget = widget, .y = widget->mapTo(m_scroll->viewport(), QPoint(0, 0)).y()};
}

void LazyKeyedList::letGoOf(const QWidget *widget)
{
    if (!m_hold)
        return;
    const QWidget *held = m_hold->widget;
    if (held != nullptr && held != widget && !widget->isAncestorOf(held))
        return;
    dropHold();
    arrange();
}

QSize LazyKeyedList::sizeHint() const
{
    return {0, m_hintedTotal};
}

bool LazyKeyedList::event(QEvent *event)
{
    // A row asking for another height posts this to the list, which has no layout to ask; nobody
    // is told while the list is hidden (under a page opened over it), so it measures when shown.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        bool changed = false;
        for (qsizetype index = 0; index < count(); ++index) {
            if (QWidget *row = m_items.widgetAt(index))
                changed = measure(*row, index) || changed;
        }
        // A held widget may have moved inside its row without the row changing height.
        if (changed || m_hold)
            arrange();
    }
    return QWidget::event(event);
}

bool LazyKeyedList::focusNextPrevChild(bool next)
{
    // The rows' widgets are made as they come near the view, so Qt's chain, which follows the order
    // widgets were made in, has them out of order and lacks the rows not made yet.
    QWidget *focused = QApplication::focusWidget();
    const qsizetype from = rowHolding(focused);
    if (from < 0)
        return QWidget::focusNextPrevChild(next);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const QList<QWidget *> inRow = tabStopsInReadingOrder(m_items.widgetAt(from));
    qsizetype at = -1;
    for (const QWidget *walk = focused; walk != nullptr && walk != this && at < 0; walk = walk->parentWidget())
        at = inRow.indexOf(walk);
    const qsizetype within = at < 0 ? (next ? 0 : inRow.size() - 1) : at + (next ? 1 : -1);
    if (within >= 0 && within < inRow.size()) {
        inRow.at(within)->setFocus(reason);
        return true;
    }
    for (qsizetype index = from + (next ? 1 : -1); index >= 0 && index < count(); index += next ? 1 : -1) {
        const QList<QWidget *> stops = tabStopsInReadingOrder(madeRow(index));
        if (stops.isEmpty())
            continue;
        (next ? stops.first() : stops.last())->setFocus(reason);
        bringIntoView(index, next);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void LazyKeyedList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

bool LazyKeyedList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        arrange();
    return QWidget::eventFilter(watched, event);
}

void LazyKeyedList::arrange()
{
    if (m_arranging)
        return;
    if (m_hold && rowHolding(m_hold->widget) < 0)
        dropHold();
    m_arranging = true;
    if (width() != m_measuredWidth) {
        // Rows wrap anew at another width: what was measured no longer holds.
        m_heights.clear();
        m_measuredSum = 0;
        m_measuredCount = 0;
        m_measuredWidth = width();
        for (qsizetype index = 0; index < count(); ++index) {
            if (QWidget *row = m_items.widgetAt(index))
                measure(*row, index);
        }
    }
    layOutTops();
    const int viewHeight = m_scroll->viewport()->height();
    const int reach = viewHeight / 2;
    int viewTop = 0;
    // The rows the view will show once it is kept on its anchor; made rows measure themselves,
    // which moves those below, so a few passes settle them.
    for (int pass = 0; pass < 3 && width() > 0; ++pass) {
        viewTop = targetViewTop();
        bool changed = false;
        for (qsizetype index = firstBelow(viewTop - reach); index < count(); ++index) {
            if (m_tops.at(index) > viewTop + viewHeight + reach)
                break;
            if (m_items.widgetAt(index) == nullptr)
                changed = adopt(m_items.make(index), index) || changed;
        }
        if (!changed)
            break;
        layOutTops();
    }
    // Rows well out of reach go, unless the keyboard is in one.
    for (qsizetype index = 0; index < count(); ++index) {
        QWidget *row = m_items.widgetAt(index);
        if (row == nullptr)
            continue;
        const int top = m_tops.at(index);
        const bool far = top + heightOf(index) < viewTop - 3 * reach || top > viewTop + viewHeight + 3 * reach;
        if (far && !holdsFocus(row))
            m_items.release(index);
        else
            place(*row, index);
    }
    if (m_total != m_hintedTotal) {
        m_hintedTotal = m_total;
        updateGeometry();
    }
    m_arranging = false;
    keepView();
}

bool LazyKeyedList::adopt(QWidget &row, qsizetype index)
{
    if (row.parentWidget() != this)
        row.setParent(this);
    row.show();
    return measure(row, index);
}

bool LazyKeyedList::measure(QWidget &row, qsizetype index)
{
    if (width() <= 0)
        return false;
    row.ensurePolished();
    const int height = row.hasHeightForWidth() ? row.heightForWidth(rowWidth(row, index)) : row.sizeHint().height();
    const QString &key = m_items.items().at(index).key();
    const auto known = m_heights.constFind(key);
    if (known != m_heights.cend()) {
        if (*known == height)
            return false;
        m_measuredSum -= *known;
        --m_measuredCount;
    }
    m_heights.insert(key, height);
    m_measuredSum += height;
    ++m_measuredCount;
    return true;
}

void LazyKeyedList::bringIntoView(qsizetype index, bool fromAbove)
{
    const QWidget *row = m_items.widgetAt(index);
    const QRect shown(row->mapTo(m_scroll->viewport(), QPoint(0, 0)), row->size());
    if (m_scroll->viewport()->rect().contains(shown)) {
        arrange();
        return;
    }
    // Reached going down, the row comes in at the bottom of the view; going up, at the top.
    if (fromAbove && index == count() - 1)
        followEnd();
    else
        (void)scrollToKey(m_items.items().at(index).key(), fromAbove ? 1 : 0);
}

QWidget *LazyKeyedList::madeRow(qsizetype index)
{
    if (QWidget *made = m_items.widgetAt(index))
        return made;
    QWidget &row = m_items.make(index);
    adopt(row, index);
    layOutTops();
    for (qsizetype shown = 0; shown < count(); ++shown) {
        if (QWidget *other = m_items.widgetAt(shown))
            place(*other, shown);
    }
    return &row;
}

qsizetype LazyKeyedList::rowHolding(const QWidget *widget) const
{
    while (widget != nullptr && widget->parentWidget() != this)
        widget = widget->parentWidget();
    if (widget == nullptr)
        return -1;
    for (qsizetype index = 0; index < count(); ++index) {
        if (m_items.widgetAt(index) == widget)
            return index;
    }
    return -1;
}

int LazyKeyedList::rowWidth(const QWidget &row, qsizetype index) const
{
    const ItemPlace &place = m_items.items().at(index).place();
    if ((place.alignment & Qt::AlignHorizontal_Mask) == 0)
        return width();
    return std::min(width(), row.sizeHint().width());
}

void LazyKeyedList::place(QWidget &row, qsizetype index)
{
    const int rowWide = rowWidth(row, index);
    const Qt::Alignment alignment = m_items.items().at(index).place().alignment;
    int x = 0;
    if (alignment & Qt::AlignRight)
        x = width() - rowWide;
    else if (alignment & Qt::AlignHCenter)
        x = (width() - rowWide) / 2;
    row.setGeometry(x, m_tops.at(index), rowWide, heightOf(index));
}

int LazyKeyedList::heightOf(qsizetype index) const
{
    const int estimate = m_measuredCount > 0 ? int(m_measuredSum / m_measuredCount) : m_estimate;
    return m_heights.value(m_items.items().at(index).key(), estimate);
}

void LazyKeyedList::layOutTops()
{
    const QList<KeyedItem> &items = m_items.items();
    m_tops.resize(items.size());
    int y = m_lead;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const ItemPlace &place = items.at(index).place();
        if (index > 0)
            y += m_spacing;
        y += place.spaceBefore;
        m_tops[index] = y;
        y += heightOf(index) + place.spaceAfter;
    }
    m_total = y + m_trail;
}

qsizetype LazyKeyedList::firstBelow(int y) const
{
    // The first row whose bottom lies below y: the one before the first that starts below it.
    const auto after = std::upper_bound(m_tops.cbegin(), m_tops.cend(), y);
    return std::max<qsizetype>(0, std::distance(m_tops.cbegin(), after) - 1);
}

int LazyKeyedList::listTopInContent() const
{
    return mapTo(m_scroll->viewport(), QPoint(0, 0)).y() + m_scroll->verticalScrollBar()->value();
}

int LazyKeyedList::targetViewTop() const
{
    if (const std::optional<int> held = heldViewTop())
        return *held;
    const int viewHeight = m_scroll->viewport()->height();
    if (m_followEnd)
        return m_total - viewHeight;
    if (m_anchor) {
        if (const qsizetype index = m_items.indexOf(m_anchor->key); index >= 0)
            return m_tops.at(index) + m_anchor->offset;
    }
    return -mapTo(m_scroll->viewport(), QPoint(0, 0)).y();
}

std::optional<LazyKeyedList::Anchor> LazyKeyedList::anchorInView() const
{
    if (count() == 0)
        return std::nullopt;
    const int viewTop = -mapTo(m_scroll->viewport(), QPoint(0, 0)).y();
    const qsizetype index = firstBelow(viewTop);
    return Anchor{.key = m_items.items().at(index).key(), .offset = viewTop - m_tops.at(index)};
}

std::optional<int> LazyKeyedList::heldViewTop() const
{
    if (!m_hold)
        return std::nullopt;
    const qsizetype index = rowHolding(m_hold->widget);
    if (index < 0)
        return std::nullopt;
    return m_tops.at(index) + m_hold->widget->mapTo(m_items.widgetAt(index), QPoint(0, 0)).y() - m_hold->y;
}

bool LazyKeyedList::makeRoomFor(int value)
{
    // Until the list stands as tall as it asks, the content's height is not yet what it will be.
    if (height() != m_total)
        return false;
    const QWidget *content = this;
    while (content->parentWidget() != nullptr && content->parentWidget() != m_scroll->viewport())
        content = content->parentWidget();
    const int most = content->height() - m_scroll->viewport()->height();
    if (value < 0) {
        // While the content fits the view, a stretch above the list may take the room first.
        m_lead += -value + (most <= 0 ? listTopInContent() : 0);
    } else if (value > most) {
        m_trail += value - most;
    } else {
        return false;
    }
    arrange();
    return true;
}

void LazyKeyedList::dropHold()
{
    if (!m_hold)
        return;
    m_hold.reset();
    if (!m_followEnd)
        m_anchor = anchorInView();
    m_lead = 0;
    m_trail = 0;
}

void LazyKeyedList::keepView()
{
    if (m_arranging)
        return;
    QScrollBar *bar = m_scroll->verticalScrollBar();
    std::optional<int> value;
    if (const std::optional<int> held = heldViewTop()) {
        value = listTopInContent() + *held;
        if (makeRoomFor(*value))
            return;
    } else if (m_followEnd) {
        value = bar->maximum();
    } else if (m_anchor) {
        if (const qsizetype index = m_items.indexOf(m_anchor->key); index >= 0)
            value = listTopInContent() + m_tops.at(index) + m_anchor->offset;
    }
    if (!value)
        return;
    m_keepingView = true;
    bar->setValue(*value);
    m_keepingView = false;
}

bool LazyKeyedList::holdsFocus(const QWidget *row)
{
    const QWidget *focused = QApplication::focusWidget();
    return focused != nullptr && (focused == row || row->isAncestorOf(focused));
}

} // namespace velto
