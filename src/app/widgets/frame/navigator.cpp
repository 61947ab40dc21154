#include "navigator.h"

#include "back_keys.h"
#include "page_route.h"
#include "widgets/desktop/focus_manners.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/reading_order.h"
#include "widgets/enclosing.h"

#include <QApplication>

#include <algorithm>

namespace velto {

Navigator::Navigator(QWidget *firstPage, QWidget *parent) : QWidget(parent)
{
    FocusManners::keep();
    BackKeys::keep();
    auto *first = new PageRoute;
    first->setContent(firstPage);
    adopt(first);
    m_routes.push_back(first);
    showUncovered();
}

Navigator::~Navigator()
{
    // The routes end before the widgets they show go, so that none outlives its view.
    for (Route *route : std::exchange(m_routes, {}))
        delete route;
}

Navigator *Navigator::of(const QWidget *widget)
{
    return enclosing<Navigator>(widget);
}

Navigator *Navigator::rootOf(const QWidget *widget)
{
    Navigator *root = nullptr;
    for (Navigator *outer = of(widget); outer != nullptr; outer = of(outer))
        root = outer;
    return root;
}

bool Navigator::isInFront(const QWidget *widget)
{
    for (const QWidget *inner = widget; inner != nullptr;) {
        const Route *route = Route::of(inner);
        if (route == nullptr)
            return true;
        const Navigator *shownIn = route->navigator();
        if (shownIn->top() != route)
            return false;
        inner = shownIn;
    }
    return true;
}

QWidget *Navigator::firstPage() const
{
    return m_routes.front()->content();
}

Route *Navigator::routeShowing(const QWidget *view) const
{
    const auto found =
        std::find_if(m_routes.begin(), m_routes.end(), [view](const Route *route) { return route->view() == view; });
    return found == m_routes.end() ? nullptr : *found;
}

void Navigator::push(Route *route)
{
    route->m_focusBefore = FocusBefore::now();
    adopt(route);
    m_routes.push_back(route);
    letGoOfCoveredFocus();
    showUncovered();
    route->enter();
    route->takeOpeningFocus();
    Q_EMIT routesChanged();
}

void Navigator::close(Route *route, std::any value)
{
    const auto found = std::find(m_routes.begin(), m_routes.end(), route);
    // The first page stays: a navigator never stands empty.
    if (found == m_routes.end() || found == m_routes.begin())
        return;
    const bool wasInFront = route == top();
    m_routes.erase(found);
    route->end(std::move(value));
    showUncovered();
    if (wasInFront)
        giveFocusBack(route->m_focusBefore);
    // It leaves over the routes that came back into view, and goes once it is out.
    if (QWidget *const leavingView = route->view(); wasInFront && leavingView != nullptr)
        leavingView->raise();
    route->leave([route] { route->deleteLater(); });
    Q_EMIT routesChanged();
}

bool Navigator::dismiss(Route *route)
{
    if (route == m_routes.front() || route->hasEnded() || !route->mayClose())
        return false;
    close(route, {});
    return true;
}

bool Navigator::maybePop()
{
    return dismiss(top());
}

void Navigator::replace(Route *route, Route *next)
{
    const auto found = std::find(m_routes.begin(), m_routes.end(), route);
    Q_ASSERT_X(found != m_routes.end(), "replace", "the route is not on this navigator");
    if (found == m_routes.end()) {
        delete next;
        return;
    }
    next->m_focusBefore = route->m_focusBefore;
    adopt(next);
    *found = next;
    route->end({});
    route->deleteLater();
    if (QWidget *const focused = QApplication::focusWidget();
        focused != nullptr && route->view()->isAncestorOf(focused))
        focused->clearFocus();
    route->view()->hide();
    showUncovered();
    if (next == top())
        next->takeOpeningFocus();
    Q_EMIT routesChanged();
}

void Navigator::giveFocusBack(const FocusBefore &before)
{
    QWidget *const widget = before.widget.data();
    if (widget != nullptr && widget->window() == window() && widget->isVisible() && widget->isEnabled() &&
        isInFront(widget)) {
        returnFocus(*widget, before.byKeyboard);
        return;
    }
    focusFront();
}

void Navigator::focusFront()
{
    Route *const front = top();
    if (const QWidget *view = front->view()) {
        for (Navigator *inner : view->findChildren<Navigator *>()) {
            if (of(inner) == this && inner->isVisible()) {
                inner->focusFront();
                return;
            }
        }
    }
    front->takeOpeningFocus();
}

void Navigator::adopt(Route *route)
{
    route->setParent(this);
    route->view()->setParent(this);
    route->place(rect());
}

void Navigator::letGoOfCoveredFocus()
{
    // Hiding the widget with the focus would hand it on as if Tab had been pressed, ringing a control
    // of the page that comes; the route that comes puts the focus where it opens with it instead.
    QWidget *const focused = QApplication::focusWidget();
    if (focused == nullptr || !isAncestorOf(focused) || !top()->isOpaque())
        return;
    for (Route *route : m_routes) {
        if (route != top() && route->view() != nullptr && route->view()->isAncestorOf(focused)) {
            focused->clearFocus();
            return;
        }
    }
}

void Navigator::showUncovered()
{
    bool covered = false;
    for (auto route = m_routes.rbegin(); route != m_routes.rend(); ++route) {
        if (QWidget *const view = (*route)->view())
            view->setVisible(!covered);
        covered = covered || (*route)->isOpaque();
    }
    for (Route *route : m_routes) {
        if (QWidget *const view = route->view())
            view->raise();
    }
}

void Navigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (Route *route : m_routes)
        route->place(rect());
}

bool Navigator::focusNextPrevChild(bool next)
{
    // The outermost navigator leads Tab through its window in reading order (the routes covered
    // are hidden, sheets keep Tab to themselves); the inner ones hand it outwards, so that Tab
    // reaches what stands beside them, a shell's side bar too.
    if (of(this) != nullptr)
        return QWidget::focusNextPrevChild(next);
    return focusNextInReadingOrder(window(), next) || QWidget::focusNextPrevChild(next);
}

} // namespace velto
