#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "state/subscription.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

class VeltoApp;

// Gives every window the host has its own root view, all over one state graph that lives as long
// as this object. Follows the widget window service's reports of a side view; the views are
// (re)filled when it reports one, when it answers which views it has, and at first.
class VeltoViews : public QObject
{
    Q_OBJECT

public:
    // `views` are the host's windows, in its order; a view's id is its place in that list.
    VeltoViews(std::unique_ptr<state::Container> container, QList<QWidget *> views, QObject *parent = nullptr);
    ~VeltoViews() override;

    [[nodiscard]] state::Container &container() const { return *m_container; }
    // The root view shown in the host's view of that id, if any.
    [[nodiscard]] VeltoApp *app(qsizetype viewId) const;
    [[nodiscard]] std::optional<qint64> sideViewId() const { return m_sideViewId; }

    // Takes the root views out of the host's windows, with their pages, sheets and dialogs, so
    // that what they hold is written; the graph stays for those writes. No view comes back.
    void closeViews();

private:
    void rebuild();
    [[nodiscard]] QCoro::Task<> askViewIds();

    std::unique_ptr<state::Container> m_container;
    // Declared after the graph it listens to.
    state::Subscription m_photoFolderUpkeep;
    QList<QPointer<QWidget>> m_views;
    QList<QPointer<VeltoApp>> m_apps;
    std::optional<qint64> m_sideViewId;
    bool m_closed = false;
};

} // namespace velto
