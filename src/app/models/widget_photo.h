#pragma once

#include "base/named_enum.h"
#include "calendar_background.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace velto {

// A kind of widget. The name goes into the widget-photo preference keys.
class WidgetKind : public NamedEnum<WidgetKind>
{
public:
    enum Value : quint8 { month, list, desktop };

    static constexpr EnumTable<Value, 3> table{{
        {month, u"month", u"월간 위젯"},
        {list, u"list", u"일과 목록 위젯"},
        {desktop, u"desktop", u"바탕화면 위젯"},
    }};

    constexpr WidgetKind(Value value = month) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

private:
    Value m_value;
};

// Which picture a widget shows. Stored by name.
class WidgetPhotoMode : public NamedEnum<WidgetPhotoMode>
{
public:
    enum Value : quint8 { same, own, off };

    static constexpr EnumTable<Value, 3> table{{
        {same, u"same", u"달력과 같게"},
        {own, u"own", u"다른 사진"},
        {off, u"off", u"안 씀"},
    }};

    constexpr WidgetPhotoMode(Value value = off) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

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
