/*
 * Holds at most one waiting text and one coroutine that sends it. save() puts the text in m_next
 * and starts drain() unless a run is going; drain() moves it to m_sending, awaits the repository
 * and, on success, records it in m_saved.
 */
#include "day_note_saver.h"

#include "base/pending_writes.h"
#include "data_providers.h"
#include "models/time_range.h"

#include <QScopeGuard>

#include <utility>

namespace velto {

DayNoteSaver::DayNoteSaver(state::Container &container, QDate day, const QString &saved)
    : m_container(container), m_repository(container.read(noteRepositoryProvider)), m_day(day), m_saved(saved.trimmed())
{
}

bool DayNoteSaver::storeInUse() const
{
    return m_container.read(noteRepositoryProvider) == m_repository;
}

QString DayNoteSaver::latest() const
{
    // The newest text wins. With "a" saved and "b" on its way, saving "a" again differs from the
    // latest and is queued.
    if (m_next)
        return *m_next;
    return m_sending.value_or(m_saved);
}

void DayNoteSaver::learnSaved(const QString &text)
{
    m_saved = text.trimmed();
}

void DayNoteSaver::save(const QString &text, Report report)
{
    const QString trimmed = text.trimmed();
    if (trimmed == latest() || !storeInUse())
        return;
    // Replaces a text still waiting: "b" and then "c" saved while "a" is being sent writes "a" and
    // "c" only.
    m_next = trimmed;
    m_report = std::move(report);
    // A run already going takes the text up.
    if (m_running)
        return;
    // Set before drain() is called: a QCoro task runs at once up to its first suspension, and a
    // run that ended there has already cleared the flag.
    m_running = true;
    launchWrite(drain(shared_from_this()));
}

QCoro::Task<> DayNoteSaver::drain(std::shared_ptr<DayNoteSaver> self)
{
    // However the run ends, the next save starts another.
    const auto ended = qScopeGuard([&self] { self->m_running = false; });
    while (self->m_next) {
        // m_next is emptied before the wait, so a text that save() puts there meanwhile is seen by
        // the loop and not lost.
        self->m_sending = std::exchange(self->m_next, std::nullopt);
        const DayNote note{.day = self->m_day, .text = *self->m_sending, .updatedAt = veltoNow()};
        QCoro::Task<bool> saving = self->m_report(self->m_repository->save(note));
        if (co_await std::move(saving))
            self->m_saved = note.text;
        self->m_sending.reset();
    }
}

} // namespace velto
