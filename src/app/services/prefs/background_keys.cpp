/*
 * Maps a background to six preference keys and back, for whichever prefix the caller gives.
 * Reading and writing both build their keys through BackgroundKeys, so the two sides agree on
 * names, kinds and defaults. Nothing is stored here: backgroundChanges only describes the writes.
 */
#include "background_keys.h"

#include "whole_record.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// "cal_bg" and "dim" give "cal_bg_dim".
[[nodiscard]] QString keyOf(const QString &prefix, QStringView field)
{
    return prefix + u'_' + field.toString();
}

// The six keys under `prefix`, each falling back to a background's default.
struct BackgroundKeys {
    explicit BackgroundKeys(const QString &prefix, const CalendarBackground &defaults = {})
        : file(backgroundFileKey(prefix)), dim(keyOf(prefix, u"dim"), defaults.dim),
          blur(keyOf(prefix, u"blur"), defaults.blur), zoom(keyOf(prefix, u"zoom"), defaults.zoom),
          alignX(keyOf(prefix, u"ax"), defaults.alignX), alignY(keyOf(prefix, u"ay"), defaults.alignY)
    {
    }

    // Has no default, unlike the other five: it is read with present, so a missing key stays "no
    // picture" and does not become an empty name.
    PrefField<QString> file;
    PrefField<double> dim;
    PrefField<bool> blur;
    PrefField<double> zoom;
    PrefField<double> alignX;
    PrefField<double> alignY;
};

} // namespace

QString backgroundFileKey(const QString &prefix)
{
    return keyOf(prefix, u"file");
}

QCoro::Task<CalendarBackground> readBackground(PreferenceStore store, QString prefix)
{
    // Kept in the coroutine's frame, so the keys live through all six awaits.
    const BackgroundKeys keys(prefix);
    CalendarBackground background;
    background.fileName = co_await keys.file.present(store);
    background.dim = co_await keys.dim.read(store);
    background.blur = co_await keys.blur.read(store);
    background.zoom = co_await keys.zoom.read(store);
    background.alignX = co_await keys.alignX.read(store);
    background.alignY = co_await keys.alignY.read(store);
    co_return background;
}

QList<PrefChange> backgroundChanges(const QString &prefix, const CalendarBackground &background)
{
    const BackgroundKeys keys(prefix);
    // The same six keys come in the same order whatever the background holds, so lists made from
    // two backgrounds line up entry by entry for changedFields.
    return {keys.file.change(background.fileName), keys.dim.change(background.dim),
            keys.blur.change(background.blur),     keys.zoom.change(background.zoom),
            keys.alignX.change(background.alignX), keys.alignY.change(background.alignY)};
}

} // namespace velto
