#pragma once

#include <QString>

#include <optional>

namespace velto {

// The phone system's home-widget storage and redraw requests. No desktop platform has one, so
// nothing here makes one; a phone port supplies it.
class HomeWidgetBridge
{
public:
    virtual ~HomeWidgetBridge() = default;

    virtual void setUp() = 0;
    [[nodiscard]] virtual std::optional<QString> data(const QString &id) = 0;
    virtual void saveData(const QString &id, const QString &text) = 0;
    // `name` on both phone systems, `androidClass` as Android knows the widget.
    virtual void redraw(const QString &name, const QString &androidClass) = 0;
};

} // namespace velto
