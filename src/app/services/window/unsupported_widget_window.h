#pragma once

#include "widget_window.h"

namespace velto {

// The widget window where the host has none: it reports nothing, and asks nothing of the host.
class UnsupportedWidgetWindow final : public WidgetWindow
{
    Q_OBJECT

public:
    using WidgetWindow::WidgetWindow;

    [[nodiscard]] bool isSupported() const override { return false; }
    QCoro::Task<> setPassThrough(bool on, std::optional<QRectF> receiveRect = std::nullopt) override;
    QCoro::Task<> startDrag() override;
    QCoro::Task<> focusApp() override;
    QCoro::Task<> setGlassStrength(double strength) override;
    // Neither id.
    [[nodiscard]] QCoro::Task<WidgetViewIds> viewIds() override;
};

} // namespace velto
