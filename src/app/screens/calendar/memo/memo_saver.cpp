/*
 * Saves one day's memo with a single write under way at a time. save leaves the trimmed text in
 * m_next and starts drain unless a run already holds m_running; drain sends until nothing waits.
 */
#include "memo_saver.h"

#include "base/pending_writes.h"
#include "models/day_photo.h"
#include "widgets/feedback/reporting_failure.h"

#include <utility>

namespace velto {

MemoSaver::MemoSaver(std::shared_ptr<NoteRepository> repository, QDate day, const QString &saved,
                     QPointer<MessageBar> messages)
    : m_repository(std::move(repository)), m_day(day), m_saved(saved.trimmed()), m_messages(std::move(messages))
{
}

QString MemoSaver::latest() const
{
    if (m_next)
        return *m_next;
    return m_sending.value_or(m_saved);
}

void MemoSaver::save(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == latest())
        return;
    // Just the newest text waits: with "a" being sent, saving "b" and then "c" writes "c" next.
    m_next = trimmed;
    // A run already going takes the text up; the run ends its hold however it ends.
    if (std::optional<BusyFlag::Hold> run = m_running.hold())
        launchWrite(drain(shared_from_this(), std::move(*run)));
}

// The self pointer keeps the saver alive until its last write has ended.
QCoro::Task<> MemoSaver::drain(std::shared_ptr<MemoSaver> self, [[maybe_unused]] BusyFlag::Hold run)
{
    while (self->m_next) {
        self->m_sending = std::exchange(self->m_next, std::nullopt);
        const DayNote note{.day = self->m_day,
                           .text = *self->m_sending,
                           .updatedAt = QDateTime::currentDateTime(),
                           .visibility = ContentVisibility::private_};
        QCoro::Task<bool> saving = reportingFailure(self->m_repository->save(note), self->m_messages);
        // After a failure m_saved keeps its old value, so saving the same text again is not
        // skipped as unchanged.
        if (co_await std::move(saving))
            self->m_saved = note.text;
        self->m_sending.reset();
    }
}

} // namespace velto
