#pragma once

#include "data/database/database.h"
#include "support/wait_for_task.h"

#include <QCoreApplication>

namespace velto::test {

// Lets every report, re-read and delivery that is under way reach its subscribers.
inline void settle(Database &database)
{
    for (int round = 0; round < 3; ++round) {
        waitForTask(database.run([](Connection &) {}));
        QCoreApplication::processEvents();
    }
}

} // namespace velto::test
