/*
 * Slides a block to the right and brings in a strip of controls from the left, both placed from
 * one animated offset between 0 and the reveal width. Drags, keys and open() or close() change the
 * offset, then call followOpenness for the shield and the watch on the rest of the application,
 * and place for the geometry. The animation calls place again at its steps and its end, so what is
 * drawn may lag behind the target. The keyboard focus is moved off the strip before the strip is
 * hidden.
 */
#include "reveal_swipe.h"

#include "widgets/desktop/focus_ring.h"
#include "widgets/gestures/sideways_drag.h"
#include "widgets/wanted_height.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace velto {

namespace {

constexpr double kRingRadius = 12;

// Lies over the shifted block while the strip is open: a tap there closes the strip instead of
// pressing what the block holds; a drag still goes to the swipe.
class TapShield final : public QWidget
{
public:
    TapShield(std::function<void()> tapped, QWidget *parent) : QWidget(parent), m_tapped(std::move(tapped)) {}

protected:
    // Accepted so that the press stops here and its release comes back to the shield; an ignored
    // press would go on to the parent.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        // A release that has wandered off the shield is no tap.
        if (rect().contains(event->position().toPoint()))
            m_tapped();
    }

private:
    std::function<void()> m_tapped;
};

} // namespace

RevealSwipe::RevealSwipe(QWidget *strip, int revealWidth, QWidget *parent)
    : QWidget(parent), m_strip(strip), m_shield(new TapShield([this] { close(); }, this)), m_reveal(revealWidth),
      m_offset(0.0, glide, QEasingCurve::OutCubic, this)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    makeFocusable(this, Qt::NoFocus);
    m_shield->hide();
    m_strip->setParent(this);
    m_strip->hide();
    m_strip->installEventFilter(this);
    // The filter sees Escape and the arrows before the controls can use them for themselves.
    for (QWidget *control : m_strip->findChildren<QWidget *>())
        control->installEventFilter(this);
    connect(&m_offset.transition(), &Transition::stepped, this, &RevealSwipe::place);
    connect(&m_offset.transition(), &Transition::ended, this, &RevealSwipe::place);
}

void RevealSwipe::setBlock(QWidget *block)
{
    // The swipe takes over the block and deletes it when the next one comes, so the same widget
    // must not be set twice in a row.
    if (m_block != nullptr) {
        // Later: the pointer may be on its way through it.
        m_block->hide();
        m_block->deleteLater();
    }
    m_block = block;
    block->setParent(this);
    block->stackUnder(m_shield);
    // From the bottom up the order is block, shield, strip. The shield covers the whole swipe, so
    // the strip has to stand above it for its controls to be pressed.
    m_strip->raise();
    // setParent hides a widget, so it has to be shown again.
    block->show();
    updateGeometry();
    place();
}

void RevealSwipe::setSwipeable(bool swipeable)
{
    if (swipeable == isSwipeable())
        return;
    if (!swipeable) {
        delete m_drag;
        m_drag = nullptr;
        // The deleted recogniser reports no release any more. Left set, the flag would stop focus
        // changes from closing the strip the next time it is opened.
        m_dragging = false;
        chooseFocusPolicy();
        m_offset.jumpTo(0);
        followOpenness();
        place();
        return;
    }
    m_drag = new SidewaysDrag(this);
    chooseFocusPolicy();
    connect(m_drag, &SidewaysDrag::pressed, this, [this] { m_velocity.reset(); });
    connect(m_drag, &SidewaysDrag::started, this, [this] {
        m_dragging = true;
        m_draggedTo = 0;
        // The drag goes on from where the block is drawn, even halfway through a glide.
        m_offset.jumpTo(m_offset.value());
    });
    connect(m_drag, &SidewaysDrag::moved, this, [this](double dx, std::chrono::milliseconds time) {
        m_velocity.add(double(time.count()), dx);
        // dx is the whole way dragged so far, while dragBy wants the step since the last report:
        // 30 and then 50 move the block by 30 and by 20.
        dragBy(dx - m_draggedTo);
        m_draggedTo = dx;
    });
    connect(m_drag, &SidewaysDrag::released, this, [this](double dx, std::chrono::milliseconds time) {
        m_velocity.add(double(time.count()), dx);
        dragBy(dx - m_draggedTo);
        letGo(m_velocity.perSecond());
    });
}

void RevealSwipe::setKeyboardStop(bool stop)
{
    m_keyboardStop = stop;
    chooseFocusPolicy();
}

void RevealSwipe::chooseFocusPolicy()
{
    // TabFocus leaves clicks out: pressing the block does not move the focus to the swipe.
    setFocusPolicy(isSwipeable() || m_keyboardStop ? Qt::TabFocus : Qt::NoFocus);
}

void RevealSwipe::open()
{
    if (isSwipeable())
        glideTo(m_reveal);
}

void RevealSwipe::close()
{
    glideTo(0);
}

void RevealSwipe::glideTo(double offset)
{
    if (offset == 0)
        takeFocusFromStrip();
    m_offset.setTarget(offset);
    followOpenness();
    place();
}

void RevealSwipe::dragBy(double delta)
{
    // Clamping each step forgets the overshoot. With a reveal of 120, a drag that went far past it
    // still moves the block to 110 as soon as the pointer comes back by 10.
    m_offset.jumpTo(std::clamp(m_offset.target() + delta, 0.0, double(m_reveal)));
    followOpenness();
    place();
}

void RevealSwipe::letGo(double velocity)
{
    m_dragging = false;
    // With a reveal of 120, letting go at 61 opens and at 40 closes, unless the drag was flung to
    // the right faster than flingSpeed.
    glideTo(offset() > m_reveal / 2.0 || velocity > flingSpeed ? m_reveal : 0);
}

void RevealSwipe::followOpenness()
{
    const bool open = isOpen();
    m_shield->setVisible(open);
    // Drags come through here at every move. Acting only when the openness flips keeps one focus
    // connection per opening, which m_focusWatch can then undo.
    if (open != m_watchingOutside) {
        m_watchingOutside = open;
        if (open) {
            qApp->installEventFilter(this);
            m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
                // `now` is null when the focus leaves the application, which keeps the strip open.
                // Focus moving to the swipe itself or anything in it does too.
                if (!m_dragging && now != nullptr && !holds(now))
                    close();
            });
        } else {
            qApp->removeEventFilter(this);
            disconnect(m_focusWatch);
        }
    }
    if (!open)
        takeFocusFromStrip();
}

void RevealSwipe::takeFocusFromStrip()
{
    // The strip's controls slide away: the focus they had comes back to the swipe, not to
    // whatever follows in the focus chain.
    if (m_strip->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::TabFocusReason);
}

void RevealSwipe::place()
{
    const double shown = m_offset.value();
    const int x = qRound(shown);
    if (m_block != nullptr)
        m_block->setGeometry(x, 0, width(), height());
    // The strip's right edge meets the block's left one: with a reveal of 120 and 30 shown, it
    // spans -90 to 30.
    m_strip->setGeometry(x - m_reveal, 0, m_reveal, height());
    // While closing, the strip stays visible until the drawn offset is back at 0, not just until
    // the target is.
    const bool stripShown = shown > 0 || isOpen();
    if (!stripShown)
        takeFocusFromStrip();
    m_strip->setVisible(stripShown);
    m_shield->setGeometry(rect());
    update();
}

QList<QWidget *> RevealSwipe::stripControls() const
{
    QList<QWidget *> controls;
    for (QWidget *control : m_strip->findChildren<QWidget *>()) {
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isEnabled())
            controls.append(control);
    }
    // findChildren follows the object tree, not the screen, so the controls are sorted by x for
    // Left and Right. mapTo makes nested controls comparable, and the stable sort keeps tree order
    // where x is equal.
    std::stable_sort(controls.begin(), controls.end(), [this](const QWidget *a, const QWidget *b) {
        return a->mapTo(m_strip, QPoint()).x() < b->mapTo(m_strip, QPoint()).x();
    });
    return controls;
}

void RevealSwipe::focusFromStrip(QWidget *from, int step)
{
    const QList<QWidget *> controls = stripControls();
    // Left from the first control gives -1 and closes the strip; Right from the last gives the
    // list's size and leaves the focus where it is.
    const qsizetype next = controls.indexOf(from) + step;
    if (next < 0)
        close();
    else if (next < controls.size())
        controls.at(next)->setFocus(Qt::TabFocusReason);
}

bool RevealSwipe::holds(const QWidget *widget) const
{
    // isAncestorOf does not count the widget itself.
    return widget == this || isAncestorOf(widget);
}

bool RevealSwipe::event(QEvent *event)
{
    // The block asks for another height (its content grew): with no layout to pass that on, the
    // swipe asks its own parent and places the block anew.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

bool RevealSwipe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && m_watchingOutside) {
        const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
        // The watched object may be anything in the application, so the place is compared in
        // global coordinates. Returning false lets the press still do its work where it landed.
        if (!rect().contains(mapFromGlobal(at).toPoint()))
            close();
        return false;
    }
    // While the strip is open this filter sits on the application and also sees objects that are
    // no widgets, so the type is checked before the cast.
    if (event->type() == QEvent::KeyPress && watched != m_strip && watched->isWidgetType() &&
        m_strip->isAncestorOf(static_cast<QWidget *>(watched))) {
        auto *control = static_cast<QWidget *>(watched);
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Left:
            focusFromStrip(control, -1);
            return true;
        case Qt::Key_Right:
            focusFromStrip(control, 1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RevealSwipe::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right && isSwipeable()) {
        open();
        // open() has already run place(), so the strip can take the focus while the glide is only
        // beginning.
        const QList<QWidget *> controls = stripControls();
        if (!controls.isEmpty())
            controls.front()->setFocus(Qt::TabFocusReason);
        return;
    }
    // With the strip closed, both keys go on to the base class and from there to the parents, so
    // Escape can still close a dialog around the swipe.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Escape) && isOpen()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RevealSwipe::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus ring is painted by this widget, so gaining or losing the focus needs a repaint.
    update();
}

void RevealSwipe::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void RevealSwipe::paintEvent(QPaintEvent *)
{
    if (!showsFocusRing(*this))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The ring is shifted by the drawn offset, so it travels with the block through a glide.
    shape.addRoundedRect(QRectF(rect()).translated(m_offset.value(), 0), kRingRadius, kRingRadius);
    paintFocusRing(painter, *this, shape);
}

void RevealSwipe::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

QSize RevealSwipe::sizeHint() const
{
    // Without a block the size is invalid, which tells a layout that there is no preference.
    return m_block != nullptr ? m_block->sizeHint() : QSize();
}

QSize RevealSwipe::minimumSizeHint() const
{
    return m_block != nullptr ? m_block->minimumSizeHint() : QSize();
}

int RevealSwipe::heightForWidth(int width) const
{
    return m_block != nullptr ? wantedHeight(m_block, width) : 0;
}

} // namespace velto
