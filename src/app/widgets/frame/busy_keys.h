#pragma once

#include "busy_hold.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace velto {

// A busy flag for each of many things a screen acts on (the messages whose plan is being
// accepted): the action on one thing does not start again while it runs, while the others may.
// Held as a scope like `BusyFlag`: the hold ends on every way out, and one that outlives its keys
// touches nothing.
class BusyKeys
{
public:
    using Hold = BusyHold;

    [[nodiscard]] bool isSet(const QString &key) const { return m_keys->contains(key); }
    // The key's flag, set until the hold ends; none while it is set already.
    [[nodiscard]] std::optional<Hold> hold(const QString &key);

private:
    std::shared_ptr<QSet<QString>> m_keys = std::make_shared<QSet<QString>>();
};

} // namespace velto
