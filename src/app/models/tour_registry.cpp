/*
 * Keeps, per name, a list of views in the order they were added, and finds the newest one still
 * alive. The lists hold QPointers, which turn null when a view is destroyed, so the registry owns
 * no view.
 */
#include "tour_registry.h"

namespace velto {

void TourRegistry::add(const QString &id, QObject *view)
{
    QList<QPointer<QObject>> &views = m_views[id];
    if (!views.contains(view))
        views.append(view);
}

void TourRegistry::remove(const QString &id, QObject *view)
{
    const auto found = m_views.find(id);
    if (found == m_views.end())
        return;
    // Views destroyed without a word go with it.
    found->removeIf([view](const QPointer<QObject> &held) { return held.isNull() || held == view; });
    if (found->isEmpty())
        m_views.remove(id);
}

QObject *TourRegistry::contextOf(const QString &id) const
{
    const auto found = m_views.constFind(id);
    if (found == m_views.cend())
        return nullptr;
    // Destroyed views are only skipped here; remove clears them out.
    for (auto it = found->crbegin(); it != found->crend(); ++it) {
        if (!it->isNull())
            return it->data();
    }
    return nullptr;
}

} // namespace velto
