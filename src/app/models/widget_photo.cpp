#include "widget_photo.h"

#include "base/named_enum.h"

#include <algorithm>

namespace velto {

namespace {

constexpr std::array<EnumEntry<WidgetKind::Value>, 3> kKinds{{
    {WidgetKind::month, u"month", u"월간 위젯"},
    {WidgetKind::list, u"list", u"일과 목록 위젯"},
    {WidgetKind::desktop, u"desktop", u"바탕화면 위젯"},
}};

constexpr std::array<EnumEntry<WidgetPhotoMode::Value>, 3> kModes{{
    {WidgetPhotoMode::same, u"same", u"달력과 같게"},
    {WidgetPhotoMode::own, u"own", u"다른 사진"},
    {WidgetPhotoMode::off, u"off", u"안 씀"},
}};

} // namespace

QString WidgetKind::name() const
{
    return QString::fromUtf16(enumEntry(kKinds, m_value).name);
}

QString WidgetKind::label() const
{
    return QString::fromUtf16(enumEntry(kKinds, m_value).label);
}

QString WidgetPhotoMode::name() const
{
    return QString::fromUtf16(enumEntry(kModes, m_value).name);
}

QString WidgetPhotoMode::label() const
{
    return QString::fromUtf16(enumEntry(kModes, m_value).label);
}

WidgetPhotoMode WidgetPhotoMode::fromName(const QString &name)
{
    return enumFromName(kModes, name, WidgetPhotoMode::off);
}

WidgetPhoto WidgetPhoto::copyWith(const WidgetPhotoChanges &changes) const
{
    return WidgetPhoto{.mode = changes.mode.value_or(mode), .own = changes.own.value_or(own)};
}

std::optional<CalendarBackground> WidgetPhoto::resolve(const std::optional<CalendarBackground> &calendar) const
{
    std::optional<CalendarBackground> candidate;
    if (mode == WidgetPhotoMode::same)
        candidate = calendar;
    else if (mode == WidgetPhotoMode::own)
        candidate = own;
    if (!candidate || !candidate->fileName)
        return std::nullopt;
    return candidate;
}

size_t qHash(const WidgetPhoto &photo, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(photo.mode), photo.own);
}

WidgetPhoto WidgetPhotos::of(WidgetKind kind) const
{
    const auto entry =
        std::find_if(photos.cbegin(), photos.cend(), [kind](const auto &pair) { return pair.first == kind; });
    return entry == photos.cend() ? WidgetPhoto{} : entry->second;
}

WidgetPhotos WidgetPhotos::with_(WidgetKind kind, const WidgetPhoto &photo) const
{
    WidgetPhotos changed = *this;
    const auto entry = std::find_if(changed.photos.begin(), changed.photos.end(),
                                    [kind](const auto &pair) { return pair.first == kind; });
    if (entry == changed.photos.end())
        changed.photos.append({kind, photo});
    else
        entry->second = photo;
    return changed;
}

bool operator==(const WidgetPhotos &a, const WidgetPhotos &b)
{
    return std::all_of(WidgetKind::values.begin(), WidgetKind::values.end(),
                       [&](WidgetKind::Value kind) { return a.of(kind) == b.of(kind); });
}

size_t qHash(const WidgetPhotos &photos, size_t seed) noexcept
{
    return qHashMulti(seed, photos.of(WidgetKind::month), photos.of(WidgetKind::list), photos.of(WidgetKind::desktop));
}

} // namespace velto
