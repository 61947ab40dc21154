#pragma once

#include "repositories/note_repository.h"
#include "support/in_memory_repositories.h"

#include <QStringList>

#include <QCoro/QCoroTask>

namespace velto::test {

// The in-memory memos, with a log of when each save started and ended.
class RecordingNotes final : public NoteRepository
{
public:
    explicit RecordingNotes(InMemoryNoteRepository &inner) : m_inner(inner) {}

    [[nodiscard]] ListStream<DayNote> watchAll() override { return m_inner.watchAll(); }

    [[nodiscard]] QCoro::Task<> save(DayNote note) override
    {
        const QString text = note.text;
        log.append(QStringLiteral("start ") + text);
        saved.append(note);
        co_await m_inner.save(std::move(note));
        log.append(QStringLiteral("end ") + text);
    }

    [[nodiscard]] QCoro::Task<> delete_(QDate day) override { return m_inner.delete_(day); }

    // Every save asked for, in order, whether it succeeded or not.
    QList<DayNote> saved;
    QStringList log;

private:
    InMemoryNoteRepository &m_inner;
};

} // namespace velto::test
