#pragma once

#include <QDate>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

class NoteRepository;

namespace state {
class Container;
} // namespace state

// Writes one day's note, one save at a time and in order, so that an older text can never land
// after a newer one. It writes only into the store in use when it was made: once another user's
// store has taken its place (a sign-out), it writes nothing more. A text counts as saved only once
// the store took it: after a failure, which the report of the latest save tells, the same text is
// sent again on the next save. It outlives whoever made it, so a save started as they go still finishes; its saves
// under way need no container, but its own calls read `container`.
class DayNoteSaver : public std::enable_shared_from_this<DayNoteSaver>
{
public:
    // Awaits a save and says whether it went through, having told the user of a failure.
    using Report = std::function<QCoro::Task<bool>(QCoro::Task<> save)>;

    // `saved` is the day's text as the store holds it now.
    DayNoteSaver(state::Container &container, QDate day, const QString &saved);

    // Sends the trimmed text unless it is the one saved or already on its way, or the store is
    // no longer the one in use. `report` tells the failures of the sends from now on.
    void save(const QString &text, Report report);
    // The day's text as the store's list now shows it, changed there or elsewhere.
    void learnSaved(const QString &text);

    // Whether the store it writes into is still the one in use.
    [[nodiscard]] bool storeInUse() const;

private:
    // Sends the texts in turn while new ones come.
    [[nodiscard]] static QCoro::Task<> drain(std::shared_ptr<DayNoteSaver> self);
    [[nodiscard]] QString latest() const;

    state::Container &m_container;
    std::shared_ptr<NoteRepository> m_repository;
    QDate m_day;
    QString m_saved;
    std::optional<QString> m_sending;
    std::optional<QString> m_next;
    bool m_running = false;
    Report m_report;
};

} // namespace velto
