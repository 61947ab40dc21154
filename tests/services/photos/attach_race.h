#pragma once

#include "data/sync_exception.h"
#include "services/photos/photo_service.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QObject>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <optional>

namespace velto::test {

// Two attaches of three pictures each to one entry, which may hold four: whatever their timing,
// and whether or not somebody follows the photo list meanwhile, one of them must be refused whole.
struct AttachRace {
    const char *what;
    bool together; // started at once, or the second as soon as the first is done
    bool followed; // a listener of the photo list stands throughout
};

inline constexpr AttachRace kAttachRaces[] = {
    {"back to back", false, false},
    {"back to back, with a listener", false, true},
    {"at once", true, false},
    {"at once, with a listener", true, true},
};

// How an attach ended: the number of photos added, or the limit's message.
[[nodiscard]] inline QCoro::Task<QString> attachOutcome(const PhotoService &service, QList<PhotoInput> inputs)
{
    try {
        co_return QString::number((co_await service.attach(std::move(inputs))).added);
    } catch (const PhotoLimitException &limit) {
        co_return limit.message();
    }
}

// The outcomes of the race, in sorted order.
[[nodiscard]] inline QStringList runAttachRace(const AttachRace &race, const PhotoService &service,
                                               PhotoRepository &repository, const PhotoInput &input)
{
    const QList<PhotoInput> three{input, input, input};
    // The listener ends with its owner, at the end of the race.
    QObject owner;
    std::optional<ListStream<DayPhoto>> followed;
    if (race.followed) {
        followed = repository.watchAll();
        followed->listen(&owner, [](const QList<DayPhoto> &) {});
    }
    QStringList outcomes;
    if (race.together) {
        QCoro::Task<QString> first = attachOutcome(service, three);
        QCoro::Task<QString> second = attachOutcome(service, three);
        outcomes << waitForTask(std::move(first)) << waitForTask(std::move(second));
    } else {
        outcomes << waitForTask(attachOutcome(service, three));
        outcomes << waitForTask(attachOutcome(service, three));
    }
    outcomes.sort();
    return outcomes;
}

// The outcomes a race must end with.
[[nodiscard]] inline QStringList oneAttachRefused()
{
    QStringList outcomes{QStringLiteral("3"), PhotoLimitException::perEvent().message()};
    outcomes.sort();
    return outcomes;
}

} // namespace velto::test
