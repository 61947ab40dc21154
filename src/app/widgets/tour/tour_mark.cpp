/*
 * Follows a widget's show and hide events and key changes, and keeps its entry in the tour
 * registry in step with them.
 */
#include "tour_mark.h"

#include "models/tour_registry.h"
#include "tour_scope.h"

#include <QEvent>
#include <QWidget>

namespace velto {

void TourMark::on(QWidget *target)
{
    new TourMark(target);
}

TourMark::TourMark(QWidget *target) : QObject(target), m_target(target)
{
    target->installEventFilter(this);
    connect(target, &QObject::objectNameChanged, this, [this] {
        if (!m_registry)
            return;
        // The name has already changed here, so leave() removes the entry under the key stored in
        // m_id.
        leave();
        enter();
    });
    // A widget already on screen sends no further show event, so it is registered at once.
    if (target->isVisible())
        enter();
}

TourMark::~TourMark()
{
    leave();
}

void TourMark::refresh()
{
    leave();
    if (m_target->isVisible())
        enter();
}

bool TourMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && event->type() == QEvent::Show)
        enter();
    else if (watched == m_target && event->type() == QEvent::Hide)
        leave();
    return false;
}

void TourMark::enter()
{
    // Entering twice without leaving adds nothing.
    if (m_registry)
        return;
    m_registry = tourRegistryOf(m_target);
    if (!m_registry)
        return;
    m_id = m_target->objectName();
    m_registry->add(m_id, m_target);
}

void TourMark::leave()
{
    if (!m_registry)
        return;
    m_registry->remove(m_id, m_target);
    m_registry.reset();
}

} // namespace velto
