#pragma once

#include "services/prefs/sidebar_prefs.h"
#include "support/pending.h"

#include <optional>

namespace velto::test {

// The side bar flag in memory. While `heldLoad` is set, loading waits for the test to resolve it.
class MemorySidebarPrefs final : public SidebarPrefs
{
public:
    QCoro::Task<bool> load() override
    {
        if (heldLoad)
            co_return co_await *heldLoad;
        co_return stored;
    }
    QCoro::Task<> save(bool collapsed) override
    {
        stored = collapsed;
        co_return;
    }

    bool stored = false;
    std::optional<Pending<bool>> heldLoad;
};

} // namespace velto::test
