#pragma once

#include "state/state.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace velto::test {

// A notifier whose state only changes through setState: the simplest source a test can move.
template <typename T>
class Cell : public state::Notifier<T>
{
public:
    T build(state::Ref &) override { return T{}; }
};

// Every test runs its containers on virtual time.
class StateTest : public ::testing::Test
{
protected:
    [[nodiscard]] std::unique_ptr<state::Container> makeContainer(std::vector<state::Override> overrides = {})
    {
        return std::make_unique<state::Container>(std::move(overrides), scheduler);
    }

    // Lets queued deliveries and the end of the event-loop turn happen, without moving the clock.
    void settle() { test::settle(*scheduler); }

    // Settles until `done` holds, for work on other threads such as the database's.
    [[nodiscard]] bool settleUntil(const std::function<bool()> &done)
    {
        return test::settleUntil(done, [this] { settle(); });
    }

    void advance(std::chrono::milliseconds span)
    {
        settle();
        scheduler->advance(span);
        settle();
    }

    template <typename T>
    void set(state::Container &on, const state::NotifierProvider<Cell<T>> &cell, T value)
    {
        on.notifier(cell).setState(std::move(value));
    }

    std::shared_ptr<VirtualScheduler> scheduler = std::make_shared<VirtualScheduler>();
};

} // namespace velto::test
