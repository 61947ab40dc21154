#pragma once

#include "models/event.h"

struct sqlite3_stmt;

namespace velto::bench {

class RawConnection;

// Binds the event's columns in table order to ?1, ?2, …; the first `columns` of the twelve.
void bindEvent(RawConnection &connection, sqlite3_stmt *statement, const Event &event, int columns = 12);

// The current row, its twelve columns in table order, as an event.
[[nodiscard]] Event readEvent(sqlite3_stmt *statement);

} // namespace velto::bench
