/*
 * Takes in and drops the pictures of the calendar and the widgets by joining a settings write with
 * the care of the picture files. A take hands settingPicturesProvider a callback that runs when
 * the file has its name; a drop starts the write directly. Both paths end in saved(), which gets
 * the running save, the file names before and after, and a function that reads the name now in
 * effect. The old name has to be read before the update, because the notifiers change their state
 * at once.
 */
#include "background_pictures.h"

#include "calendar_background_providers.h"
#include "providers/photos/photo_providers.h"

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// A new picture starts whole and centred; its dim and blur stay as they were.
[[nodiscard]] CalendarBackground placedAnew(CalendarBackground background, const QString &name)
{
    background.fileName = name;
    background.zoom = 1.0;
    background.alignX = 0;
    background.alignY = 0;
    return background;
}

// Gives a function and not a name, so the setting is read at each call and shows changes made
// since. It holds the container by reference, so the container must outlive it.
[[nodiscard]] SettingPictures::Named calendarNamed(state::Container &container)
{
    return [&container] { return container.read(calendarBackgroundProvider).fileName; };
}

[[nodiscard]] SettingPictures::Named widgetNamed(state::Container &container, WidgetKind kind)
{
    return [&container, kind] { return container.read(widgetPhotosProvider).of(kind).own.fileName; };
}

// Each reads the setting as it is once the picture has come in: it may have changed meanwhile.
[[nodiscard]] QCoro::Task<PictureSaved> savedCalendar(state::Container &container, const QString &name)
{
    // Copied before the update below: afterwards the provider already gives the new name, and the
    // old file could no longer be named to saved().
    const CalendarBackground current = container.read(calendarBackgroundProvider);
    // The update is in effect when this returns, though the write may still be running. With
    // goesBack, a save the store did not keep restores the old background, unless the setting has
    // changed again.
    QCoro::Task<bool> saving =
        container.notifier(calendarBackgroundProvider).update(placedAnew(current, name), Unkept::goesBack);
    return container.read(settingPicturesProvider)
        ->saved(std::move(saving), {current.fileName, name}, calendarNamed(container));
}

[[nodiscard]] QCoro::Task<PictureSaved> savedWidget(state::Container &container, WidgetKind kind, const QString &name)
{
    const WidgetPhoto photo = container.read(widgetPhotosProvider).of(kind);
    // Replaces just the own picture within the kind's choice; placedAnew starts from the own
    // background, so its dim and blur carry over.
    QCoro::Task<bool> saving =
        container.notifier(widgetPhotosProvider)
            .update(kind, photo.copyWith({.own = placedAnew(photo.own, name)}), Unkept::goesBack);
    return container.read(settingPicturesProvider)
        ->saved(std::move(saving), {photo.own.fileName, name}, widgetNamed(container, kind));
}

} // namespace

QCoro::Task<std::optional<PictureSaved>> takeCalendarPicture(state::Container &container)
{
    SettingPictures::Save save = [&container](const QString &name) { return savedCalendar(container, name); };
    return container.read(settingPicturesProvider)->takeIn(u"cal_bg"_s, std::move(save));
}

QCoro::Task<PictureSaved> dropCalendarPicture(state::Container &container)
{
    // Read ahead of clear(), which resets the name at once; with no picture set this is empty.
    const std::optional<QString> before = container.read(calendarBackgroundProvider).fileName;
    // Cleared with the default Unkept::stays: the picture stays gone for this run even when the
    // store does not keep the change.
    QCoro::Task<bool> saving = container.notifier(calendarBackgroundProvider).clear();
    return container.read(settingPicturesProvider)
        ->saved(std::move(saving), {before, std::nullopt}, calendarNamed(container));
}

QCoro::Task<std::optional<PictureSaved>> takeWidgetPicture(state::Container &container, WidgetKind kind)
{
    SettingPictures::Save save = [&container, kind](const QString &name) { return savedWidget(container, kind, name); };
    return container.read(settingPicturesProvider)->takeIn(u"wphoto_"_s + kind.name(), std::move(save));
}

QCoro::Task<PictureSaved> dropWidgetPicture(state::Container &container, WidgetKind kind)
{
    // The choice before the change serves twice: as the base of the new choice and for the name of
    // the file given up.
    const WidgetPhoto photo = container.read(widgetPhotosProvider).of(kind);
    QCoro::Task<bool> saving =
        container.notifier(widgetPhotosProvider).update(kind, photo.copyWith({.own = CalendarBackground{}}));
    return container.read(settingPicturesProvider)
        ->saved(std::move(saving), {photo.own.fileName, std::nullopt}, widgetNamed(container, kind));
}

} // namespace velto
