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
    [[nodiscard]] QCoro::Task<> setPassThrough(bool on, std::optional<QRectF> receiveRect = std::nullopt) override;
    [[nodiscard]] QCoro::Task<> startDrag() override;
    [[nodiscard]] QCoro::Task<> focusApp() override;
    [[nodiscard]] QCoro::Task<> setGlassStrength(double strength) override;
    // Neither id.
    [[nodiscard]] QCoro::Task<WidgetViewIds> viewIds() override;
};

} // namespace velto
