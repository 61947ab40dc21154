#pragma once

#include "calendar_background.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace velto {

// A kind of widget. The name goes into the widget-photo preference keys.
class WidgetKind
{
public:
    enum Value : quint8 { month, list, desktop };

    constexpr WidgetKind(Value value = month) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString label() const;
    static constexpr std::array<Value, 3> values{month, list, desktop};

private:
    Value m_value;
};

// Which picture a widget shows. Stored by name.
class WidgetPhotoMode
{
public:
    enum Value : quint8 { same, own, off };

    constexpr WidgetPhotoMode(Value value = off) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString label() const;
    // A name of no mode reads as off.
    [[nodiscard]] static WidgetPhotoMode fromName(const QString &name);
    static constexpr std::array<Value, 3> values{same, own, off};

private:
    Value m_value;
};

// What WidgetPhoto::copyWith changes; a field left out stays.
struct WidgetPhotoChanges {
    std::optional<WidgetPhotoMode> mode;
    std::optional<CalendarBackground> own;
};

// The picture choice of one widget kind; the default shows no picture.
struct WidgetPhoto {
    WidgetPhotoMode mode = WidgetPhotoMode::off;
    CalendarBackground own; // the widget's own picture and its settings

    [[nodiscard]] WidgetPhoto copyWith(const WidgetPhotoChanges &changes) const;
    // The background to draw for this widget given the calendar's; none unless it has a picture.
    [[nodiscard]] std::optional<CalendarBackground> resolve(const std::optional<CalendarBackground> &calendar) const;

    friend bool operator==(const WidgetPhoto &, const WidgetPhoto &) = default;
};

[[nodiscard]] size_t qHash(const WidgetPhoto &photo, size_t seed = 0) noexcept;

// The picture choices of all widget kinds. A kind missing from the list has the default choice,
// so a missing entry and an explicit default one compare and hash alike.
struct WidgetPhotos {
    QList<std::pair<WidgetKind, WidgetPhoto>> photos;

    [[nodiscard]] WidgetPhoto of(WidgetKind kind) const;
    [[nodiscard]] WidgetPhotos with_(WidgetKind kind, const WidgetPhoto &photo) const;

    friend bool operator==(const WidgetPhotos &a, const WidgetPhotos &b);
};

[[nodiscard]] size_t qHash(const WidgetPhotos &photos, size_t seed = 0) noexcept;

} // namespace velto
