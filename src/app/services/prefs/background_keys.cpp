#include "background_keys.h"

#include "whole_record.h"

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

QString backgroundFileKey(const QString &prefix)
{
    return keyOf(prefix, u"file");
}

QCoro::Task<CalendarBackground> readBackground(PreferenceStore store, QString prefix)
{
    CalendarBackground background;
    background.fileName = presentValue(co_await store.getString(backgroundFileKey(prefix)));
    background.dim = presentValue(co_await store.getDouble(keyOf(prefix, u"dim"))).value_or(background.dim);
    background.blur = presentValue(co_await store.getBool(keyOf(prefix, u"blur"))).value_or(background.blur);
    background.zoom = presentValue(co_await store.getDouble(keyOf(prefix, u"zoom"))).value_or(background.zoom);
    background.alignX = presentValue(co_await store.getDouble(keyOf(prefix, u"ax"))).value_or(background.alignX);
    background.alignY = presentValue(co_await store.getDouble(keyOf(prefix, u"ay"))).value_or(background.alignY);
    co_return background;
}

QList<PrefChange> backgroundChanges(const QString &prefix, const CalendarBackground &background)
{
    std::optional<PrefEntry> file;
    if (background.fileName)
        file = *background.fileName;
    return {{backgroundFileKey(prefix), std::move(file)}, {keyOf(prefix, u"dim"), background.dim},
            {keyOf(prefix, u"blur"), background.blur},    {keyOf(prefix, u"zoom"), background.zoom},
            {keyOf(prefix, u"ax"), background.alignX},    {keyOf(prefix, u"ay"), background.alignY}};
}

} // namespace velto
