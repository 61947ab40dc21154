#include "horizontal_pager.h"

#include "widgets/desktop/focus_ring.h"
#include "widgets/motion/reduced_motion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

[[nodiscard]] std::chrono::milliseconds timeOf(const QInputEvent &event)
{
    return std::chrono::milliseconds(event.timestamp());
}

} // namespace

HorizontalPager::HorizontalPager(int count, int index, PageFactory factory, QWidget *parent)
    : QWidget(parent), m_count(count), m_index(qBound(0, index, qMax(0, count - 1))), m_factory(std::move(factory)),
      m_slide(new QVariantAnimation(this)), m_ring(new PagerFocusRing(this))
{
    makeFocusable(this, Qt::StrongFocus);
    m_slide->setDuration(static_cast<int>(slideTime.count()));
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_slide->state() != QAbstractAnimation::Running && value.toDouble() != m_slide->endValue().toDouble())
            return;
        m_offset = value.toDouble();
        place();
    });
    ensurePages();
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
    ensurePages();
    place();
    updateGeometry();
    Q_EMIT currentIndexChanged(m_index);
}

void HorizontalPager::rebuildPages()
{
    for (const auto &[index, page] : m_pages)
        delete page;
    m_pages.clear();
    ensurePages();
    place();
    updateGeometry();
}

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
    for (int index = m_index - 1; index <= m_index + 1; ++index) {
        if (index < 0 || index >= m_count || m_pages.contains(index))
            continue;
        QWidget *built = m_factory(index);
        built->setParent(this);
        watchTree(built);
        built->show();
        m_pages.emplace(index, built);
    }
    // The ring stays over the pages.
    m_ring->raise();
}

void HorizontalPager::watchTree(QObject *object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watchTree(child);
}

void HorizontalPager::place()
{
    const int w = width();
    for (const auto &[index, page] : m_pages) {
        const int x = static_cast<int>(std::lround((index - m_index) * w + m_offset));
        page->setGeometry(x, 0, w, height());
    }
    m_ring->setGeometry(rect());
}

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
    // The page that comes in keeps where it is drawn now and slides from there to rest.
    m_index += step;
    m_offset += step * width();
    ensurePages();
    place();
    updateGeometry();
    Q_EMIT currentIndexChanged(m_index);
    slideTo(0);
}

void HorizontalPager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isSliding()) {
        m_slide->stop();
        m_offset = 0;
    }
    place();
}

void HorizontalPager::keyPressEvent(QKeyEvent *event)
{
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
    if (notches != 0)
        step(notches > 0 ? 1 : -1);
    event->accept();
}

void HorizontalPager::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !isSamePress(*event))
        pressAt(event->globalPosition(), timeOf(*event));
    event->accept();
}

void HorizontalPager::mouseMoveEvent(QMouseEvent *event)
{
    event->setAccepted(moveTo(event->globalPosition(), timeOf(*event)));
}

void HorizontalPager::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->setAccepted(releaseAt(event->globalPosition(), timeOf(*event)));
}

bool HorizontalPager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchTree(static_cast<QChildEvent *>(event)->child());
        return false;
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && !isSamePress(*press)) {
            pressAt(press->globalPosition(), timeOf(*press));
            m_pressed = qobject_cast<QWidget *>(watched);
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        return (move->buttons() & Qt::LeftButton) && moveTo(move->globalPosition(), timeOf(*move));
    }
    case QEvent::MouseButtonRelease: {
        auto *release = static_cast<QMouseEvent *>(event);
        return release->button() == Qt::LeftButton && releaseAt(release->globalPosition(), timeOf(*release));
    }
    default:
        return false;
    }
}

bool HorizontalPager::isSamePress(const QMouseEvent &press) const
{
    // A press seen on a page's child already comes by again on its way up to the page.
    return m_drag != Drag::none && timeOf(press) == m_pressTime && press.globalPosition() == m_pressGlobal;
}

void HorizontalPager::pressAt(QPointF global, std::chrono::milliseconds time)
{
    m_drag = Drag::undecided;
    m_pressTime = time;
    m_pressGlobal = global;
    m_pressed = nullptr;
    // A press during a slide catches the page where it is.
    m_slide->stop();
    m_dragStartOffset = m_offset;
    m_velocity.reset();
    m_velocity.add(static_cast<double>(time.count()), global.x());
}

bool HorizontalPager::moveTo(QPointF global, std::chrono::milliseconds time)
{
    if (m_drag == Drag::none || m_drag == Drag::vertical)
        return false;
    const QPointF moved = global - m_pressGlobal;
    if (m_drag == Drag::undecided) {
        if (moved.manhattanLength() <= QApplication::startDragDistance())
            return false;
        if (std::abs(moved.y()) >= std::abs(moved.x())) {
            m_drag = Drag::vertical;
            return false;
        }
        m_drag = Drag::horizontal;
        // The press now belongs to the drag: a button under it must not click on the release.
        if (auto *button = qobject_cast<QAbstractButton *>(m_pressed.data()))
            button->setDown(false);
        Q_EMIT dragStarted();
    }
    m_velocity.add(static_cast<double>(time.count()), global.x());
    double offset = m_dragStartOffset + moved.x();
    // Past the first or last page the drag gives way a third as far.
    if ((offset > 0 && !canStep(-1)) || (offset < 0 && !canStep(1)))
        offset /= 3;
    m_offset = offset;
    place();
    return true;
}

bool HorizontalPager::releaseAt(QPointF global, std::chrono::milliseconds time)
{
    const Drag drag = std::exchange(m_drag, Drag::none);
    if (drag != Drag::horizontal) {
        if (drag == Drag::undecided && m_offset != 0)
            slideTo(0);
        return false;
    }
    m_velocity.add(static_cast<double>(time.count()), global.x());
    const double speed = m_velocity.perSecond();
    const double threshold = turnShare * width();
    // Dragging left brings the next page.
    if ((m_offset < -threshold || speed < -flingSpeed) && canStep(1))
        step(1);
    else if ((m_offset > threshold || speed > flingSpeed) && canStep(-1))
        step(-1);
    else
        slideTo(0);
    return true;
}

} // namespace velto
