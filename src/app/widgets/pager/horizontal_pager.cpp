/*
 * Shows one page at a time out of a row and moves between neighbours by drag, wheel, arrow keys or
 * call. Pages come from a factory and are kept for the current index and one on each side. The
 * current index and a pixel offset together decide where each page lies; drags set the offset
 * directly and slides animate it back to 0. While neighbours are held back, they are built after
 * the window's first paint, or sooner if a press or step needs them.
 */
#include "horizontal_pager.h"

#include "widgets/desktop/focus_ring.h"
#include "widgets/gestures/sideways_drag.h"
#include "widgets/motion/reduced_motion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

namespace velto {

namespace {

// The pager's focus ring, drawn over its pages.
class PagerFocusRing final : public QWidget
{
public:
    explicit PagerFocusRing(QWidget *pager) : QWidget(pager)
    {
        // The ring covers the whole pager, so without this it would take the clicks meant for the
        // pages.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        paintFocusRing(painter, *parentWidget(), shape);
    }
};

} // namespace

// The index is brought into range; with a count of 0 it becomes 0 and no page is built.
HorizontalPager::HorizontalPager(int count, int index, PageFactory factory, QWidget *parent)
    : QWidget(parent), m_count(count), m_index(qBound(0, index, qMax(0, count - 1))), m_factory(std::move(factory)),
      m_slide(new QVariantAnimation(this)), m_ring(new PagerFocusRing(this))
{
    makeFocusable(this, Qt::StrongFocus);
    auto *drag = new SidewaysDrag(this);
    // Neighbours are built here because the drag may bring one into view. The offset and x noted
    // now are the base that follow() and letGo() measure from.
    connect(drag, &SidewaysDrag::pressed, this, [this](QPointF global, std::chrono::milliseconds time) {
        // A press during a slide catches the page where it is.
        m_slide->stop();
        buildNeighbours();
        m_dragStartOffset = m_offset;
        m_pressX = global.x();
        m_velocity.reset();
        m_velocity.add(static_cast<double>(time.count()), m_pressX);
    });
    connect(drag, &SidewaysDrag::started, this, &HorizontalPager::dragStarted);
    connect(drag, &SidewaysDrag::moved, this, &HorizontalPager::follow);
    connect(drag, &SidewaysDrag::released, this, &HorizontalPager::letGo);
    m_slide->setDuration(static_cast<int>(slideTime.count()));
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Setting the start or end of a stopped animation can report a value too. Unless it is the
        // end value, it must not move the pages.
        if (m_slide->state() != QAbstractAnimation::Running && value.toDouble() != m_slide->endValue().toDouble())
            return;
        m_offset = value.toDouble();
        place();
    });
    ensurePages();
}

void HorizontalPager::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Any paint in the window: the pager's own is left out when its pages cover it.
    if (m_neighboursHeldBack)
        QCoreApplication::instance()->installEventFilter(this);
}

bool HorizontalPager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == window()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued: the paint pass that sent this event hands its frame over first.
        QMetaObject::invokeMethod(this, &HorizontalPager::buildNeighbours, Qt::QueuedConnection);
    }
    // The filter merely watches; the paint event goes on to its receiver.
    return false;
}

void HorizontalPager::buildNeighbours()
{
    // The queued call may arrive after a press or step has already built the neighbours.
    if (!m_neighboursHeldBack)
        return;
    stopHoldingNeighbours();
    ensurePages();
    place();
}

void HorizontalPager::stopHoldingNeighbours()
{
    m_neighboursHeldBack = false;
    QCoreApplication::instance()->removeEventFilter(this);
}

QWidget *HorizontalPager::page(int index) const
{
    const auto found = m_pages.find(index);
    return found == m_pages.end() ? nullptr : found->second;
}

bool HorizontalPager::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

// An index out of range, or the current one, is ignored without a signal. A slide is possible just
// to a direct neighbour; going from 1 to 3 switches at once even if animation was asked for.
void HorizontalPager::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= m_count || index == m_index)
        return;
    if (animated && std::abs(index - m_index) == 1) {
        step(index - m_index);
        return;
    }
    m_slide->stop();
    m_index = index;
    m_offset = 0;
    // Lifted before ensurePages(), which would otherwise build the new page without its
    // neighbours.
    stopHoldingNeighbours();
    ensurePages();
    place();
    updateGeometry();
    Q_EMIT currentIndexChanged(m_index);
}

void HorizontalPager::rebuildPages()
{
    for (const auto &[index, page] : m_pages)
        delete page;
    // The map must be empty before ensurePages(), which skips an index it still finds there.
    // Pointers got earlier from page() are dangling from here on.
    m_pages.clear();
    ensurePages();
    place();
    updateGeometry();
}

// The size follows the current page, so code that changes the index or the pages also calls
// updateGeometry().
QSize HorizontalPager::sizeHint() const
{
    const QWidget *shown = currentPage();
    return shown == nullptr ? QSize() : shown->sizeHint();
}

QSize HorizontalPager::minimumSizeHint() const
{
    const QWidget *shown = currentPage();
    return shown == nullptr ? QSize() : shown->minimumSizeHint();
}

bool HorizontalPager::hasHeightForWidth() const
{
    const QWidget *shown = currentPage();
    return shown != nullptr && shown->hasHeightForWidth();
}

int HorizontalPager::heightForWidth(int width) const
{
    const QWidget *shown = currentPage();
    return shown == nullptr ? -1 : shown->heightForWidth(width);
}

// Brings the kept pages in line with m_index, so it must run after the index changes. At index 3,
// pages 2 to 4 stay or are built and the others are deleted; at either end the missing neighbour
// is skipped. The factory must return a widget, which the pager then owns.
void HorizontalPager::ensurePages()
{
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        if (std::abs(it->first - m_index) > 1) {
            delete it->second;
            it = m_pages.erase(it);
        } else {
            ++it;
        }
    }
    const int reach = m_neighboursHeldBack ? 0 : 1;
    for (int index = m_index - reach; index <= m_index + reach; ++index) {
        if (index < 0 || index >= m_count || m_pages.contains(index))
            continue;
        QWidget *built = m_factory(index);
        built->setParent(this);
        built->show();
        m_pages.emplace(index, built);
    }
    // The ring stays over the pages.
    m_ring->raise();
}

void HorizontalPager::place()
{
    const int w = width();
    for (const auto &[index, page] : m_pages) {
        // With width 400, current index 2 and offset -100, page 2 lies at -100, page 3 at 300 and
        // page 1 at -500.
        const int x = static_cast<int>(std::lround((index - m_index) * w + m_offset));
        page->setGeometry(x, 0, w, height());
    }
    m_ring->setGeometry(rect());
}

// Slides from wherever the pages are now. With reduced motion, play() puts them at the target at
// once.
void HorizontalPager::slideTo(double target)
{
    m_slide->stop();
    m_slide->setStartValue(m_offset);
    m_slide->setEndValue(target);
    play(m_slide);
}

bool HorizontalPager::canStep(int step) const
{
    const int next = m_index + step;
    return next >= 0 && next < m_count;
}

void HorizontalPager::step(int step)
{
    if (!canStep(step)) {
        slideTo(0);
        return;
    }
    buildNeighbours();
    // The page that comes in keeps where it is drawn now and slides from there to rest.
    m_index += step;
    // Shifting the offset by one width cancels the index change. With width 400 and offset -100,
    // the next page was drawn at 300; now it is current with offset 300, so nothing jumps before
    // the slide to 0. The page left behind remains as a neighbour and is seen moving out.
    m_offset += step * width();
    ensurePages();
    place();
    updateGeometry();
    // Sent as the slide begins, so listeners hear of the new page before it is at rest.
    Q_EMIT currentIndexChanged(m_index);
    slideTo(0);
}

void HorizontalPager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The offset of a running slide was measured in the old width, so the page goes straight to
    // rest.
    if (isSliding()) {
        m_slide->stop();
        m_offset = 0;
    }
    place();
}

void HorizontalPager::keyPressEvent(QKeyEvent *event)
{
    if (!m_keysTurnPages) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        step(-1);
        break;
    case Qt::Key_Right:
        step(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Reached at the first and last page as well, so an arrow key there is not passed on to the
    // parent.
    event->accept();
}

void HorizontalPager::wheelEvent(QWheelEvent *event)
{
    if (!m_wheelTurnsPages) {
        event->ignore();
        return;
    }
    // Towards the user, or to the right on a sideways wheel, is the next page.
    const int notches = m_notches.take(*event);
    // Several notches in one event still turn a single page.
    if (notches != 0)
        step(notches > 0 ? 1 : -1);
    event->accept();
}

void HorizontalPager::follow(double dx, std::chrono::milliseconds time)
{
    m_velocity.add(static_cast<double>(time.count()), m_pressX + dx);
    // dx is the whole distance since the press, not since the last move. Adding the starting
    // offset keeps a page caught in mid-slide under the pointer.
    double offset = m_dragStartOffset + dx;
    // Past the first or last page the drag gives way a third as far.
    if ((offset > 0 && !canStep(-1)) || (offset < 0 && !canStep(1)))
        offset /= 3;
    m_offset = offset;
    place();
}

// A page turns when dragged far enough or released fast enough; otherwise it slides back. The next
// page is tested first, so a drag well to the left turns to it even if the release flicks right.
// Without a page on that side, canStep() fails and the previous page is tested instead.
void HorizontalPager::letGo(double dx, std::chrono::milliseconds time)
{
    m_velocity.add(static_cast<double>(time.count()), m_pressX + dx);
    const double speed = m_velocity.perSecond();
    const double threshold = turnShare * width();
    // Dragging left brings the next page.
    if ((m_offset < -threshold || speed < -flingSpeed) && canStep(1))
        step(1);
    else if ((m_offset > threshold || speed > flingSpeed) && canStep(-1))
        step(-1);
    else
        slideTo(0);
}

} // namespace velto
