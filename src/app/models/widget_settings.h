#pragma once

#include "base/named_enum.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace velto {

// How the desktop widget shows: not at all, in place of the program's home view, or in a side
// view beside it. Stored by name.
class WidgetMode : public NamedEnum<WidgetMode>
{
public:
    enum Value : quint8 { off, replace, alongside };

    // Not shown to the user, so without labels.
    static constexpr EnumTable<Value, 3> table{{
        {off, u"off", nullptr},
        {replace, u"replace", nullptr},
        {alongside, u"alongside", nullptr},
    }};

    constexpr WidgetMode(Value value = off) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

private:
    Value m_value;
};

// Where the widget window is and how big, as the host reports it.
struct WidgetFrame {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    friend bool operator==(const WidgetFrame &, const WidgetFrame &) = default;
};

[[nodiscard]] size_t qHash(const WidgetFrame &frame, size_t seed = 0) noexcept;

// What WidgetSettings::copyWith changes; a field left out stays, so a frame can be set but never
// cleared this way.
struct WidgetSettingsChanges {
    std::optional<WidgetFrame> frame;
    std::optional<WidgetMode> mode;
    std::optional<double> opacity;
    std::optional<bool> pinned;
};

// The stored desktop-widget settings. No equality on purpose: every change is a new value that
// the widget's readers hear about.
struct WidgetSettings {
    static constexpr double defaultOpacity = 0.94;

    WidgetMode mode = WidgetMode::off;
    std::optional<WidgetFrame> frame;
    double opacity = defaultOpacity; // of the card's background, 0 to 1
    bool pinned = false;             // clicks pass through the card, except on its pin

    [[nodiscard]] WidgetSettings copyWith(const WidgetSettingsChanges &changes) const;
};

// Off, no frame, 0.94, not pinned.
inline constexpr WidgetSettings kDefaultWidgetSettings{};

} // namespace velto
