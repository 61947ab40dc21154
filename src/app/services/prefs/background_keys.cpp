#include "background_keys.h"

#include "whole_record.h"

#include <array>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] QString keyOf(const QString &prefix, QStringView field)
{
    return prefix + u'_' + field.toString();
}

} // namespace

QCoro::Task<CalendarBackground> readBackground(PreferenceStore store, QString prefix)
{
    CalendarBackground background;
    background.fileName = presentValue(co_await store.getString(keyOf(prefix, u"file")));
    background.dim = presentValue(co_await store.getDouble(keyOf(prefix, u"dim"))).value_or(background.dim);
    background.blur = presentValue(co_await store.getBool(keyOf(prefix, u"blur"))).value_or(background.blur);
    background.zoom = presentValue(co_await store.getDouble(keyOf(prefix, u"zoom"))).value_or(background.zoom);
    background.alignX = presentValue(co_await store.getDouble(keyOf(prefix, u"ax"))).value_or(background.alignX);
    background.alignY = presentValue(co_await store.getDouble(keyOf(prefix, u"ay"))).value_or(background.alignY);
    co_return background;
}

QCoro::Task<bool> writeBackground(PreferenceStore store, QString prefix, CalendarBackground background)
{
    const QString fileKey = keyOf(prefix, u"file");
    if (!(background.fileName ? co_await store.setString(fileKey, *background.fileName)
                              : co_await store.remove(fileKey)))
        co_return false;
    if (!co_await store.setDouble(keyOf(prefix, u"dim"), background.dim))
        co_return false;
    if (!co_await store.setBool(keyOf(prefix, u"blur"), background.blur))
        co_return false;
    const std::array<std::pair<QStringView, double>, 3> numbers{
        {{u"zoom", background.zoom}, {u"ax", background.alignX}, {u"ay", background.alignY}}};
    for (const auto &[field, value] : numbers) {
        if (!co_await store.setDouble(keyOf(prefix, field), value))
            co_return false;
    }
    co_return true;
}

} // namespace velto
