#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velto {

// Which views the guided tour can point at, by anchor name. A view is added while it stands on
// screen and removed when it leaves it; several views may carry one name at once, and the one
// added last is the target, so that a view opened over another with the same name wins until it
// goes again.
class TourRegistry
{
public:
    // Adding a view already there keeps its place.
    void add(const QString &id, QObject *view);
    void remove(const QString &id, QObject *view);
    // The view added last under the name that still exists; none when there is none.
    [[nodiscard]] QObject *contextOf(const QString &id) const;

private:
    QHash<QString, QList<QPointer<QObject>>> m_views;
};

} // namespace velto
