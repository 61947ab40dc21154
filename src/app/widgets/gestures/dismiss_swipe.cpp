/*
 * Moves the block by one animated offset, from 0 down to minus the width, which drags set directly
 * and releases or the Delete key send gliding to an end. Each change ends in place(), which turns
 * the offset drawn at that moment into geometry, since no layout manages the two children. m_out
 * records the decision apart from the animation: while it is set, drags and Delete leave the block
 * alone until comeBack clears it.
 */
#include "dismiss_swipe.h"

#include "widgets/gestures/sideways_drag.h"
#include "widgets/wanted_height.h"

#include <QKeyEvent>

#include <algorithm>

namespace velto {

DismissSwipe::DismissSwipe(QWidget *behind, QWidget *block, QWidget *parent)
    : QWidget(parent), m_behind(behind), m_block(block), m_drag(new SidewaysDrag(this)),
      m_offset(0.0, glide, QEasingCurve::OutCubic, this)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_behind->setParent(this);
    m_behind->hide();
    m_block->setParent(this);
    m_block->raise();
    // Delete on whatever inside the block holds the focus.
    m_block->installEventFilter(this);
    // Filtering the children as well catches Delete before a child that would use the key itself.
    for (QWidget *child : m_block->findChildren<QWidget *>())
        child->installEventFilter(this);

    connect(m_drag, &SidewaysDrag::pressed, this, [this] { m_velocity.reset(); });
    connect(m_drag, &SidewaysDrag::started, this, [this] { m_offset.jumpTo(m_offset.value()); });
    connect(m_drag, &SidewaysDrag::moved, this, [this](double dx, std::chrono::milliseconds time) {
        m_velocity.add(double(time.count()), dx);
        if (!m_out)
            m_offset.jumpTo(std::clamp(dx, -double(width()), 0.0));
        place();
    });
    connect(m_drag, &SidewaysDrag::released, this, [this](double dx, std::chrono::milliseconds time) {
        m_velocity.add(double(time.count()), dx);
        if (!m_out)
            letGo(m_velocity.perSecond());
    });
    connect(&m_offset.transition(), &Transition::stepped, this, &DismissSwipe::place);
    connect(&m_offset.transition(), &Transition::ended, this, &DismissSwipe::place);
}

void DismissSwipe::comeBack()
{
    m_out = false;
    m_offset.setTarget(0);
    place();
}

void DismissSwipe::slideOut()
{
    m_out = true;
    m_offset.setTarget(-width());
    place();
    // Emitted last, with m_out set and the glide begun, so an owner may refuse by calling comeBack
    // straight from its slot.
    Q_EMIT swiped();
}

void DismissSwipe::letGo(double velocity)
{
    // At a width of 300 the block must be more than 120 to the left; a shorter drag needs a
    // velocity below -700, negative being leftwards.
    if (-m_offset.target() > width() * threshold || velocity < -flingSpeed)
        slideOut();
    else
        comeBack();
}

void DismissSwipe::place()
{
    const double shown = m_offset.value();
    m_block->setGeometry(qRound(shown), 0, width(), height());
    m_behind->setGeometry(rect());
    // m_out shows the strip from the start of a slide by key, while the drawn offset is still 0.
    m_behind->setVisible(shown < 0 || m_out);
}

bool DismissSwipe::event(QEvent *event)
{
    // The block asks for another height (a tag came into its row): with no layout to pass that on,
    // the swipe asks its own parent.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

bool DismissSwipe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && !m_out) {
        slideOut();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DismissSwipe::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An offset for the old width would leave an edge of the block showing after the swipe grew.
    if (m_out)
        m_offset.jumpTo(-width());
    place();
}

QSize DismissSwipe::sizeHint() const
{
    return m_block->sizeHint();
}

QSize DismissSwipe::minimumSizeHint() const
{
    return m_block->minimumSizeHint();
}

int DismissSwipe::heightForWidth(int width) const
{
    return wantedHeight(m_block, width);
}

} // namespace velto
