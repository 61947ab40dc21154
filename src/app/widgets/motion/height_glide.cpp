#include "height_glide.h"

#include "widgets/wanted_height.h"

#include <QEvent>
#include <QResizeEvent>

namespace velto {

HeightGlide::HeightGlide(QWidget *content, std::chrono::milliseconds duration, QWidget *parent)
    : QWidget(parent), m_content(content),
      m_height(content->sizeHint().height(), duration, QEasingCurve::OutCubic, this)
{
    content->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&m_height.transition(), &Transition::stepped, this, [this] { updateGeometry(); });
    connect(&m_height.transition(), &Transition::ended, this, [this] { updateGeometry(); });
}

QSize HeightGlide::sizeHint() const
{
    return {m_content->sizeHint().width(), qRound(m_height.value())};
}

QSize HeightGlide::minimumSizeHint() const
{
    return {m_content->minimumSizeHint().width(), qRound(m_height.value())};
}

bool HeightGlide::event(QEvent *event)
{
    // What the box holds asks for another height when a row of it comes or goes; nobody is told
    // while the box is hidden, so it catches up when shown.
    if (event->type() == QEvent::LayoutRequest)
        follow(m_placed);
    else if (event->type() == QEvent::Show)
        follow(false);
    return QWidget::event(event);
}

void HeightGlide::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The box's own height changes on every step of a glide; only a new width lays it out anew.
    if (!m_placed || event->size().width() != event->oldSize().width())
        follow(false);
    m_placed = true;
}

void HeightGlide::follow(bool glide)
{
    const int wanted = wantedHeight(m_content, width());
    m_content->setGeometry(0, 0, width(), wanted);
    const bool changed = glide ? m_height.setTarget(wanted) : m_height.jumpTo(wanted);
    if (changed)
        updateGeometry();
}

} // namespace velto
