#pragma once

#include "models/event.h"
#include "samples.h"
#include "state/state.h"

#include <QList>
#include <QString>

// What the free-day benchmarks share.
namespace velto::bench {

// The month both time: three friends of 300 entries in it and 10,000 entries of the user's own.
inline constexpr int kFriends = 3;
inline constexpr int kFriendEntries = 300;
inline constexpr int kOwnEntries = 10'000;

// The user's own entries, as a benchmark moves them.
class OwnEvents final : public state::Notifier<QList<Event>>
{
public:
    QList<Event> build(state::Ref &) override { return {}; }
};

extern const state::NotifierProvider<OwnEvents> ownEventsProvider;

// The events provider over ownEventsProvider.
[[nodiscard]] state::Override ownEventsOverride();

// "label  median 1.234 ms  (min …, max …)", the label padded to `width`.
[[nodiscard]] QString timingRow(const QString &label, const Samples &samples, int width);

} // namespace velto::bench
