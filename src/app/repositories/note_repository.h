#pragma once

#include "base/value_stream.h"
#include "models/day_photo.h"

#include <QCoro/QCoroTask>

namespace velto {

// Day memos, one per day key.
class NoteRepository
{
public:
    virtual ~NoteRepository() = default;

    // At most one memo per day, in no fixed order.
    [[nodiscard]] virtual ListStream<DayNote> watchAll() = 0;
    // Stores the trimmed and cut text, or removes the day's memo when nothing is left.
    [[nodiscard]] virtual QCoro::Task<> save(DayNote note) = 0;
    [[nodiscard]] virtual QCoro::Task<> delete_(QDate day) = 0;
};

} // namespace velto
