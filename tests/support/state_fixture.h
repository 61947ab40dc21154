#pragma once

#include "state/state.h"
#include "support/virtual_scheduler.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velto::state {

// A notifier whose state only changes through setState: the simplest source a test can move.
template <typename T>
class Cell : public Notifier<T>
{
public:
    T build(Ref &) override { return T{}; }
};

// Every test runs its containers on virtual time.
class StateTest : public ::testing::Test
{
protected:
    [[nodiscard]] std::unique_ptr<Container> makeContainer(std::vector<Override> overrides = {})
    {
        return std::make_unique<Container>(std::move(overrides), scheduler);
    }

    // Lets queued deliveries and the end of the event-loop turn happen, without moving the clock.
    void settle()
    {
        do {
            QCoreApplication::processEvents();
        } while (scheduler->runDue());
    }

    void advance(std::chrono::milliseconds span)
    {
        settle();
        scheduler->advance(span);
        settle();
    }

    template <typename T>
    void set(Container &on, const NotifierHolder<Cell<T>> &cell, T value)
    {
        on.notifier(cell).setState(std::move(value));
    }

    std::shared_ptr<VirtualScheduler> scheduler = std::make_shared<VirtualScheduler>();
};

} // namespace velto::state
