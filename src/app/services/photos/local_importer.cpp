/*
 * Counts the device's data and copies it into the account, reading the first list each watched
 * repository gives. runWith writes themes, then events, then memos, and leaves the photos to
 * copyPhotos; each write is awaited before the next, so a failure leaves the earlier ones in
 * place. A photo's files are uploaded before its record is added, so that a failed upload leaves
 * no record and the next run takes the photo up again.
 */
#include "local_importer.h"

#include "models/day_photo.h"
#include "models/photo_file_name.h"

#include <QSet>

namespace velto {

namespace {

using Parts = LocalImporter::Parts;

template <typename T, typename GetId>
[[nodiscard]] QSet<QString> idsOf(const QList<T> &items, GetId getId)
{
    QSet<QString> ids;
    for (const T &item : items)
        ids.insert(getId(item));
    return ids;
}

// The thumbnail beside a local photo, made again from the photo when it has gone; none when it
// cannot be made.
[[nodiscard]] QCoro::Task<std::optional<QByteArray>> thumbnailFor(const Parts &parts, const QString &fileName,
                                                                  const QByteArray &photo)
{
    const QString name = thumbFileName(fileName);
    std::optional<QByteArray> thumbnail = co_await parts.store->read(name);
    if (thumbnail)
        co_return thumbnail;
    thumbnail = co_await parts.processor->makeThumbnail(photo);
    // Kept under its usual name, so that the next read finds it and it need not be made again.
    if (thumbnail)
        co_await parts.store->writeNamed(name, *thumbnail);
    co_return thumbnail;
}

[[nodiscard]] QCoro::Task<int> copyPhotos(const Parts &parts)
{
    if (!parts.remoteFiles)
        co_return 0;
    const QList<DayPhoto> local = co_await firstList(parts.local->photos->watchAll());
    const QList<DayPhoto> account = co_await firstList(parts.account.photos->watchAll());
    const QSet<QString> accountIds = idsOf(account, [](const DayPhoto &photo) { return photo.id; });
    // Signed on purpose of the test below: an account at or over its limit gives 0 or less, and
    // nothing is copied. With two places left and five new photos whose files are here, the first
    // two are copied and the loop ends at the third.
    qsizetype room = kPhotosPerAccount - account.size();
    int copied = 0;
    for (const DayPhoto &photo : local) {
        // Looked at before the room, so photos the account holds already take none of it.
        if (accountIds.contains(photo.id))
            continue;
        if (room < 1)
            break;
        const std::optional<QByteArray> bytes = co_await parts.store->read(photo.fileName);
        // A photo whose file has gone is left out and uses up no place.
        if (!bytes)
            continue;
        const std::optional<QByteArray> thumbnail = co_await thumbnailFor(parts, photo.fileName, *bytes);
        co_await parts.remoteFiles->upload(photo.fileName, *bytes);
        // A missing thumbnail does not hold the photo back: the picture and its record still go to
        // the account.
        if (thumbnail)
            co_await parts.remoteFiles->upload(thumbFileName(photo.fileName), *thumbnail);
        QList<DayPhoto> one{photo};
        co_await parts.account.photos->addAll(std::move(one));
        ++copied;
        --room;
    }
    co_return copied;
}

[[nodiscard]] QCoro::Task<int> countWith(Parts parts)
{
    if (!parts.local)
        co_return 0;
    const QList<Event> events = co_await firstList(parts.local->events->watchAll());
    const QList<DayNote> notes = co_await firstList(parts.local->notes->watchAll());
    qsizetype count = events.size() + notes.size();
    // Without remote files copyPhotos copies nothing, so the photos are not promised here either.
    if (parts.remoteFiles)
        count += (co_await firstList(parts.local->photos->watchAll())).size();
    co_return int(count);
}

[[nodiscard]] QCoro::Task<int> runWith(Parts parts)
{
    if (!parts.local)
        co_return 0;
    const QList<EventTheme> themes = co_await firstList(parts.local->themes->watchAll());
    const QList<Event> events = co_await firstList(parts.local->events->watchAll());
    const QList<DayNote> notes = co_await firstList(parts.local->notes->watchAll());
    const QList<EventTheme> accountThemes = co_await firstList(parts.account.themes->watchAll());
    // A theme the account has already keeps the account's name and colour.
    const QSet<QString> accountThemeIds = idsOf(accountThemes, [](const EventTheme &theme) { return theme.id; });
    for (const EventTheme &theme : themes) {
        if (!accountThemeIds.contains(theme.id))
            co_await parts.account.themes->save(theme);
    }
    co_await parts.account.events->saveAll(events);
    for (const DayNote &note : notes)
        co_await parts.account.notes->save(note);
    const int photos = co_await copyPhotos(parts);
    // Three events, two memos and four photos, one of them in the account already, give 8 here
    // when the rest can be copied, while countImportable gives 9.
    co_return int(events.size() + notes.size()) + photos;
}

} // namespace

LocalImporter::LocalImporter(Parts parts) : m_parts(std::move(parts)) {}

QCoro::Task<int> LocalImporter::countImportable() const
{
    // The coroutine gets its own copy of the parts, whose shared pointers keep the stores alive,
    // so the task does not need this importer to outlive it.
    return countWith(m_parts);
}

QCoro::Task<int> LocalImporter::run() const
{
    return runWith(m_parts);
}

} // namespace velto
