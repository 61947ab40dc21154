/*
 * Backs the event, theme, photo and note repositories with lists held in memory, so that tests can
 * run without a real store. A write copies the shared store pointer, awaits beginWrite() and then
 * edits rows inside a table's update(), while a watch hands out the table's own stream. The hold
 * and the failure live in the store, so setting either affects the writes of all four
 * repositories. Because beginWrite() comes before the first edit, a write that fails there leaves
 * the rows as they were.
 */
#include "in_memory_repositories.h"

#include "data/sync_exception.h"

#include <QCoro/QCoroTimer>

#include <algorithm>
#include <chrono>
#include <tuple>

namespace velto::test {

namespace {

// Adds the record, or replaces the stored one with the same id.
template <typename T>
void put(QList<T> &rows, const T &record)
{
    // The id alone decides: a match is overwritten whole, in its place in the list, so no field of
    // the old record survives.
    const auto stored = std::find_if(rows.begin(), rows.end(), [&](const T &row) { return row.id == record.id; });
    if (stored == rows.end())
        rows.append(record);
    else
        *stored = record;
}

// An id that matches no row changes nothing and raises no error, so callers cannot tell a miss
// from a hit.
template <typename T, typename Change>
void changeWhereId(QList<T> &rows, const QString &id, Change change)
{
    for (T &row : rows) {
        if (row.id == id)
            change(row);
    }
}

template <typename T>
void removeWhereId(QList<T> &rows, const QString &id)
{
    rows.removeIf([&](const T &row) { return row.id == id; });
}

// The memo of the day is replaced by `note`, or removed when there is none.
void replaceNote(InMemoryStore &store, const QDate &day, const std::optional<DayNote> &note)
{
    // Removal and insertion share one update, and clearing the day first keeps it to one memo at
    // most.
    store.notes().update([&](QList<DayNote> &rows) {
        rows.removeIf([&](const DayNote &row) { return row.day == day; });
        if (note)
            rows.append(*note);
    });
}

void putPhotos(InMemoryStore &store, const QList<DayPhoto> &photos)
{
    // The batch goes in as one update. If two photos in it share an id, the later one wins.
    store.photos().update([&](QList<DayPhoto> &rows) {
        for (const DayPhoto &photo : photos)
            put(rows, photo);
    });
}

} // namespace

InMemoryStore::InMemoryStore()
    : m_events([](const Event &a, const Event &b) { return a.startAt < b.startAt; }),
      m_themes([](const EventTheme &a, const EventTheme &b) {
          // The name only breaks ties: (1, "b") comes before (2, "a"), but after (1, "a").
          return std::tie(a.sortOrder, a.name) < std::tie(b.sortOrder, b.name);
      }),
      m_photos([](const DayPhoto &a, const DayPhoto &b) { return a.createdAt < b.createdAt; }),
      m_notes([](const DayNote &a, const DayNote &b) { return a.day < b.day; })
{
}

// Reaches the streams only; writes keep their own failure, set through setWriteFailure().
void InMemoryStore::failWatches(const std::exception_ptr &error) const
{
    m_events.fail(error);
    m_themes.fail(error);
    m_photos.fail(error);
    m_notes.fail(error);
}

QCoro::Task<> InMemoryStore::beginWrite() const
{
    // Even a zero sleep suspends the coroutine, so no write finishes inside the call that started
    // it.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (m_writeHold) {
        // The hold is copied because releaseWrites() empties m_writeHold before resolving it;
        // awaiting the member itself would leave this coroutine on a destroyed object.
        const Pending<bool> hold = *m_writeHold;
        co_await hold;
    }
    // Read after the wait, so a failure set or cleared while the write was held still counts.
    if (m_writeFailure)
        std::rethrow_exception(m_writeFailure);
}

// Each write keeps its own reference to the store, so that dropping a repository while one of
// its writes waits for its turn cannot pull the store away from under it.

ListStream<Event> InMemoryEventRepository::watchAll()
{
    return m_store->events().watch();
}

QCoro::Task<> InMemoryEventRepository::save(Event event)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->events().update([&](QList<Event> &rows) { put(rows, event); });
}

QCoro::Task<> InMemoryEventRepository::add(Event event)
{
    const auto store = m_store;
    co_await store->beginWrite();
    // Unlike save(), an id already stored keeps its row untouched, and the write still succeeds.
    store->events().update([&](QList<Event> &rows) {
        if (std::none_of(rows.begin(), rows.end(), [&](const Event &row) { return row.id == event.id; }))
            rows.append(event);
    });
}

QCoro::Task<> InMemoryEventRepository::saveAll(QList<Event> events)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->events().update([&](QList<Event> &rows) {
        for (const Event &event : events)
            put(rows, event);
    });
}

QCoro::Task<> InMemoryEventRepository::delete_(QString id)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->events().update([&](QList<Event> &rows) { removeWhereId(rows, id); });
}

QCoro::Task<> InMemoryEventRepository::deleteSeries(QString seriesId)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->events().update(
        [&](QList<Event> &rows) { rows.removeIf([&](const Event &row) { return row.seriesId == seriesId; }); });
}

QCoro::Task<> InMemoryEventRepository::setDone(QString id, bool done)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->events().update([&](QList<Event> &rows) { changeWhereId(rows, id, [&](Event &row) { row.done = done; }); });
}

QCoro::Task<> InMemoryEventRepository::startNow(QString id, QDateTime time)
{
    const auto store = m_store;
    co_await store->beginWrite();
    // Running events are ended before the chosen one starts. With A running, startNow(B, 10:00)
    // ends A at 10:00 and starts B at 10:00. In the reverse order the loop could end the event
    // just started.
    store->events().update([&](QList<Event> &rows) {
        for (Event &row : rows) {
            if (row.runState() == EventRunState::running)
                row.endedAt = time;
        }
        changeWhereId(rows, id, [&](Event &row) {
            row.startedAt = time;
            // Clears an earlier end, including the one the loop above has just set if this event
            // was itself running, so it starts afresh.
            row.endedAt.reset();
        });
    });
}

QCoro::Task<> InMemoryEventRepository::endNow(QString id, QDateTime time)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->events().update([&](QList<Event> &rows) {
        changeWhereId(rows, id, [&](Event &row) {
            // An event that is not running keeps its times, so a second call does not move the
            // end.
            if (row.runState() == EventRunState::running)
                row.endedAt = time;
        });
    });
}

ListStream<EventTheme> InMemoryThemeRepository::watchAll()
{
    return m_store->themes().watch();
}

QCoro::Task<> InMemoryThemeRepository::save(EventTheme theme)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->themes().update([&](QList<EventTheme> &rows) { put(rows, theme); });
}

QCoro::Task<> InMemoryThemeRepository::delete_(QString id)
{
    const auto store = m_store;
    co_await store->beginWrite();
    // Events let go of the theme before it is removed, so no event ever points at a missing theme.
    store->events().update([&](QList<Event> &rows) {
        for (Event &row : rows) {
            if (row.themeId == id)
                row.themeId.reset();
        }
    });
    store->themes().update([&](QList<EventTheme> &rows) { removeWhereId(rows, id); });
}

ListStream<DayPhoto> InMemoryPhotoRepository::watchAll()
{
    return m_store->photos().watch();
}

QCoro::Task<> InMemoryPhotoRepository::addAll(QList<DayPhoto> photos)
{
    const auto store = m_store;
    co_await store->beginWrite();
    putPhotos(*store, photos);
}

QCoro::Task<> InMemoryPhotoRepository::addWithinLimits(QList<DayPhoto> photos)
{
    const auto store = m_store;
    co_await store->beginWrite();
    // The limit is tried on a copy, so a throw stores none of the batch. Nothing is awaited
    // between the copy and putPhotos(), so no other write can slip in.
    QList<DayPhoto> after = store->photos().rows();
    for (const DayPhoto &photo : std::as_const(photos))
        put(after, photo);
    for (const DayPhoto &photo : std::as_const(photos)) {
        // A photo without an event matches no row and so never trips the limit. Rows are counted
        // after merging: a photo stored again under its id counts once, exactly kPhotosPerEvent
        // passes, and one more throws.
        const auto linked = [&](const DayPhoto &row) { return photo.eventId && row.eventId == photo.eventId; };
        if (std::count_if(after.begin(), after.end(), linked) > kPhotosPerEvent)
            throw PhotoLimitException::perEvent();
    }
    putPhotos(*store, photos);
}

QCoro::Task<> InMemoryPhotoRepository::delete_(QString id)
{
    const auto store = m_store;
    co_await store->beginWrite();
    store->photos().update([&](QList<DayPhoto> &rows) { removeWhereId(rows, id); });
}

QCoro::Task<> InMemoryPhotoRepository::setEvent(QString photoId, std::optional<QString> eventId)
{
    const auto store = m_store;
    co_await store->beginWrite();
    // An empty eventId unlinks the photo from its event but keeps the photo.
    store->photos().update(
        [&](QList<DayPhoto> &rows) { changeWhereId(rows, photoId, [&](DayPhoto &row) { row.eventId = eventId; }); });
}

ListStream<DayNote> InMemoryNoteRepository::watchAll()
{
    return m_store->notes().watch();
}

QCoro::Task<> InMemoryNoteRepository::save(DayNote note)
{
    const auto store = m_store;
    co_await store->beginWrite();
    // Emptiness is judged on the text as it would be saved, so saving a memo whose text comes out
    // empty removes the day's stored one.
    const QString text = noteTextForSaving(note.text);
    std::optional<DayNote> stored;
    // Nothing left means no memo.
    if (!text.isEmpty())
        stored = DayNote{.day = note.day, .text = text, .updatedAt = note.updatedAt, .visibility = note.visibility};
    replaceNote(*store, note.day, stored);
}

QCoro::Task<> InMemoryNoteRepository::delete_(QDate day)
{
    const auto store = m_store;
    co_await store->beginWrite();
    replaceNote(*store, day, std::nullopt);
}

} // namespace velto::test
