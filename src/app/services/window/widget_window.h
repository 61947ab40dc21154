#pragma once

#include "models/widget_settings.h"

#include <QObject>
#include <QRectF>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// The host's view ids of the main view and of the widget's side view.
struct WidgetViewIds {
    std::optional<qint64> main;
    std::optional<qint64> side;
};

// What the program asks of the host about the desktop widget's window, and what the host reports.
class WidgetWindow : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether this platform can show the widget window at all.
    [[nodiscard]] virtual bool isSupported() const = 0;
    // Clicks pass through the window (on) or not; `receiveRect`, in the view's logical pixels,
    // keeps receiving them while they pass through everywhere else.
    [[nodiscard]] virtual QCoro::Task<> setPassThrough(bool on, std::optional<QRectF> receiveRect = std::nullopt) = 0;
    // Moves the window with the pointer drag that has just begun on the card.
    [[nodiscard]] virtual QCoro::Task<> startDrag() = 0;
    // Brings the main window to the front.
    [[nodiscard]] virtual QCoro::Task<> focusApp() = 0;
    // The card's opacity, 0 to 1, as the strength of the window's glass backdrop.
    [[nodiscard]] virtual QCoro::Task<> setGlassStrength(double strength) = 0;
    [[nodiscard]] virtual QCoro::Task<WidgetViewIds> viewIds() = 0;

Q_SIGNALS:
    // The host moved or resized the window.
    void frames(const velto::WidgetFrame &frame);
    // The user asked the host to open the program again.
    void reopen();
    // The host's view id of the side view, or none.
    void sideView(std::optional<qint64> viewId);
};

} // namespace velto
