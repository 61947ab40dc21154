#pragma once

#include <functional>
#include <memory>

namespace velto {

// A busy flag's hold: it clears what it set when it ends, on every way out of the scope that holds
// it, unless the flag has gone first or the hold was kept.
class BusyHold
{
public:
    BusyHold(std::weak_ptr<void> flag, std::function<void()> clear) : m_flag(std::move(flag)), m_clear(std::move(clear))
    {
    }
    BusyHold(BusyHold &&) noexcept = default;
    BusyHold(const BusyHold &) = delete;
    BusyHold &operator=(const BusyHold &) = delete;
    BusyHold &operator=(BusyHold &&) = delete;
    ~BusyHold()
    {
        // A moved-from or kept hold has no flag left to clear.
        if (const std::shared_ptr<void> flag = m_flag.lock())
            m_clear();
    }

    // Ends the hold and leaves what it set as it is.
    void keep() { m_flag.reset(); }

private:
    std::weak_ptr<void> m_flag;
    std::function<void()> m_clear;
};

} // namespace velto
