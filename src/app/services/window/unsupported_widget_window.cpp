/*
 * Answers each request with a task that finishes at once and does nothing, so callers can await it
 * as they would a real window's.
 */
#include "unsupported_widget_window.h"

namespace velto {

QCoro::Task<> UnsupportedWidgetWindow::setPassThrough(bool, std::optional<QRectF>)
{
    co_return;
}

QCoro::Task<> UnsupportedWidgetWindow::startDrag()
{
    co_return;
}

QCoro::Task<> UnsupportedWidgetWindow::focusApp()
{
    co_return;
}

QCoro::Task<> UnsupportedWidgetWindow::setGlassStrength(double)
{
    co_return;
}

QCoro::Task<WidgetViewIds> UnsupportedWidgetWindow::viewIds()
{
    co_return WidgetViewIds{};
}

} // namespace velto
