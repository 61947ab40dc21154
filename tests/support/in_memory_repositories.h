#pragma once

#include "in_memory_table.h"
#include "repositories/event_repository.h"
#include "repositories/note_repository.h"
#include "repositories/photo_repository.h"
#include "repositories/theme_repository.h"
#include "support/pending.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace velto::test {

// The content behind the four in-memory repositories. They share one store, so that a theme
// delete reaches the events as it does in a real backing.
class InMemoryStore
{
public:
    InMemoryStore();

    [[nodiscard]] InMemoryTable<Event> &events() { return m_events; }
    [[nodiscard]] InMemoryTable<EventTheme> &themes() { return m_themes; }
    [[nodiscard]] InMemoryTable<DayPhoto> &photos() { return m_photos; }
    [[nodiscard]] InMemoryTable<DayNote> &notes() { return m_notes; }

    // While set, every write raises `error` and changes nothing; an empty pointer clears it.
    void setWriteFailure(std::exception_ptr error) { m_writeFailure = std::move(error); }
    // Writes begun from now on wait, unchanged, until releaseWrites().
    void holdWrites() { m_writeHold = Pending<bool>(); }
    void releaseWrites() { std::exchange(m_writeHold, std::nullopt)->resolve(true); }
    // Every watch receives `error` as a stream error.
    void failWatches(const std::exception_ptr &error) const;

    // Awaited by every write before it touches the content: a write completes on a later turn
    // of the event loop, as with a real store, and fails there when a failure is set.
    [[nodiscard]] QCoro::Task<> beginWrite() const;

private:
    InMemoryTable<Event> m_events;
    InMemoryTable<EventTheme> m_themes;
    InMemoryTable<DayPhoto> m_photos;
    InMemoryTable<DayNote> m_notes;
    std::exception_ptr m_writeFailure;
    std::optional<Pending<bool>> m_writeHold;
};

// Events in start order, earliest first, as the local store lists them.
class InMemoryEventRepository final : public EventRepository
{
public:
    explicit InMemoryEventRepository(std::shared_ptr<InMemoryStore> store) : m_store(std::move(store)) {}

    [[nodiscard]] ListStream<Event> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(Event event) override;
    [[nodiscard]] QCoro::Task<> add(Event event) override;
    [[nodiscard]] QCoro::Task<> saveAll(QList<Event> events) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;
    [[nodiscard]] QCoro::Task<> deleteSeries(QString seriesId) override;
    [[nodiscard]] QCoro::Task<> setDone(QString id, bool done) override;
    [[nodiscard]] QCoro::Task<> startNow(QString id, QDateTime time) override;
    [[nodiscard]] QCoro::Task<> endNow(QString id, QDateTime time) override;

private:
    std::shared_ptr<InMemoryStore> m_store;
};

class InMemoryThemeRepository final : public ThemeRepository
{
public:
    explicit InMemoryThemeRepository(std::shared_ptr<InMemoryStore> store) : m_store(std::move(store)) {}

    [[nodiscard]] ListStream<EventTheme> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(EventTheme theme) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;

private:
    std::shared_ptr<InMemoryStore> m_store;
};

class InMemoryPhotoRepository final : public PhotoRepository
{
public:
    explicit InMemoryPhotoRepository(std::shared_ptr<InMemoryStore> store) : m_store(std::move(store)) {}

    [[nodiscard]] ListStream<DayPhoto> watchAll() override;
    [[nodiscard]] QCoro::Task<> addAll(QList<DayPhoto> photos) override;
    // As the local store: the entries' limit alone.
    [[nodiscard]] QCoro::Task<> addWithinLimits(QList<DayPhoto> photos) override;
    [[nodiscard]] QCoro::Task<> delete_(QString id) override;
    [[nodiscard]] QCoro::Task<> setEvent(QString photoId, std::optional<QString> eventId) override;

private:
    std::shared_ptr<InMemoryStore> m_store;
};

// Memos in day order.
class InMemoryNoteRepository final : public NoteRepository
{
public:
    explicit InMemoryNoteRepository(std::shared_ptr<InMemoryStore> store) : m_store(std::move(store)) {}

    [[nodiscard]] ListStream<DayNote> watchAll() override;
    [[nodiscard]] QCoro::Task<> save(DayNote note) override;
    [[nodiscard]] QCoro::Task<> delete_(QDate day) override;

private:
    std::shared_ptr<InMemoryStore> m_store;
};

// The four repositories over one fresh, empty store, wired as a test needs them.
struct InMemoryRepositories {
    std::shared_ptr<InMemoryStore> store = std::make_shared<InMemoryStore>();
    InMemoryEventRepository events{store};
    InMemoryThemeRepository themes{store};
    InMemoryPhotoRepository photos{store};
    InMemoryNoteRepository notes{store};
};

} // namespace velto::test
