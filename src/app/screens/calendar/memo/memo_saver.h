#pragma once

#include "providers/data/data_providers.h"
#include "widgets/frame/busy_flag.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

class MessageBar;

// Writes one day's memo for the memo pad, one save at a time and in order, so that an older text
// can never land after a newer one. A text counts as saved only once the store took it: after a
// failure, whose message goes to the window's message bar, the same text is sent again on the
// next save. It outlives the pad, so a save started as the pad closes still finishes.
class MemoSaver : public std::enable_shared_from_this<MemoSaver>
{
public:
    MemoSaver(std::shared_ptr<NoteRepository> repository, QDate day, const QString &saved,
              QPointer<MessageBar> messages);

    // Sends the trimmed text unless it is the one saved or already on its way.
    void save(const QString &text);
    [[nodiscard]] bool isSaving() const { return m_running.isSet(); }

private:
    // Sends the texts in turn while new ones come; `run` ends with it.
    [[nodiscard]] static QCoro::Task<> drain(std::shared_ptr<MemoSaver> self, BusyFlag::Hold run);
    [[nodiscard]] QString latest() const;

    std::shared_ptr<NoteRepository> m_repository;
    QDate m_day;
    QString m_saved;
    std::optional<QString> m_sending;
    std::optional<QString> m_next;
    BusyFlag m_running;
    QPointer<MessageBar> m_messages;
};

} // namespace velto
