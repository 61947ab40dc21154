/*
 * Keeps one root view in each host window, all sharing one state container. The constructor fills
 * the windows at once, then again on a side view report and when the asynchronous question for the
 * view ids is answered. Each of these goes through rebuild, which fills only empty places and does
 * nothing once the views are closed.
 */
#include "velto_views.h"

#include "base/task_launcher.h"
#include "providers/photos/photo_folder_upkeep.h"
#include "providers/widget/widget_providers.h"
#include "state/state.h"
#include "velto_app.h"
#include "widgets/desktop/tool_tips.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

VeltoViews::VeltoViews(std::unique_ptr<state::Container> container, QList<QWidget *> views, QObject *parent)
    : QObject(parent), m_container(std::move(container))
{
    for (QWidget *view : views)
        m_views.append(view);
    // Whatever the views show, the photo folder holds only what some photo needs.
    m_photoFolderUpkeep = m_container->listen(
        photoFolderUpkeepProvider, [](int) {}, state::Fire::immediately);
    // The program's tooltips, for every view.
    new ToolTips(this);
    const std::shared_ptr<WidgetWindow> window = m_container->read(widgetWindowProvider);
    connect(window.get(), &WidgetWindow::sideView, this, [this](std::optional<qint64> viewId) {
        m_sideViewId = viewId;
        rebuild();
    });
    rebuild();
    launchTask(askViewIds(), this);
}

VeltoViews::~VeltoViews()
{
    // The views go before the graph they watch.
    closeViews();
}

void VeltoViews::closeViews()
{
    // Set before the deletions, so that a late report or answer cannot fill the windows again.
    m_closed = true;
    // The list is emptied first, so app() finds no view while they are being deleted. A second
    // call, as from the destructor, has nothing left to delete.
    for (const QPointer<VeltoApp> &app : std::exchange(m_apps, {}))
        delete app.data();
}

VeltoApp *VeltoViews::app(qsizetype viewId) const
{
    return viewId < m_apps.size() ? m_apps[viewId].data() : nullptr;
}

void VeltoViews::rebuild()
{
    if (m_closed)
        return;
    m_apps.resize(m_views.size());
    for (qsizetype id = 0; id < m_views.size(); ++id) {
        QWidget *view = m_views[id];
        // A window that is gone keeps its place, so the ids of the others do not shift; a view
        // still standing is left alone.
        if (view == nullptr || m_apps[id] != nullptr)
            continue;
        auto *app = new VeltoApp(*m_container, view);
        app->setObjectName(u"view-"_s + QString::number(id));
        view->setWindowTitle(u"벨토"_s);
        // A widget can have only one layout, so one already there is reused.
        QLayout *fill = view->layout();
        if (fill == nullptr) {
            fill = new QVBoxLayout(view);
            fill->setContentsMargins(0, 0, 0, 0);
        }
        fill->addWidget(app);
        m_apps[id] = app;
    }
}

QCoro::Task<> VeltoViews::askViewIds()
{
    // This object may be deleted during the wait, so members are touched again only after the
    // check.
    const QPointer<VeltoViews> self(this);
    const std::shared_ptr<WidgetWindow> window = m_container->read(widgetWindowProvider);
    const WidgetViewIds ids = co_await window->viewIds();
    if (!self)
        co_return;
    // An answer without a side view does not erase one reported during the wait.
    if (ids.side)
        m_sideViewId = ids.side;
    rebuild();
}

} // namespace velto
