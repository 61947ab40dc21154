#pragma once

#include "state/async_value.h"
#include "state/ref.h"
#include "state/value_node.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velto::state::detail {

// Shared by asynchronous and stream providers: loading keeps the last good value and failure,
// a result replaces both, a failure keeps the last good value.
template <typename T>
class AsyncValueNode : public ValueNode<AsyncValue<T>>
{
public:
    using ValueNode<AsyncValue<T>>::ValueNode;

protected:
    void startLoading()
    {
        const auto &previous = this->stored();
        this->store(previous ? previous->reloading() : AsyncValue<T>::loading());
    }
    void settle(T value) { this->assign(AsyncValue<T>::data(std::move(value))); }
    void settleFailure(std::exception_ptr error, const Ref &run)
    {
        const auto &previous = this->stored();
        this->store(AsyncValue<T>::failed(error, previous ? previous->latest() : std::nullopt));
        this->failedIn(std::move(error), run);
    }
};

// An asynchronous provider: one coroutine per computation. The result of a computation that has
// been replaced meanwhile, or whose provider is gone, is dropped.
template <typename T>
class AsyncNode final : public AsyncValueNode<T>
{
public:
    using Compute = std::function<QCoro::Task<T>(Ref &)>;

    AsyncNode(Graph &graph, const DefinitionBase &definition, Compute compute)
        : AsyncValueNode<T>(graph, definition), m_compute(std::make_shared<const Compute>(std::move(compute)))
    {
    }

private:
    void compute(Ref &ref) override
    {
        this->startLoading();
        try {
            // Runs on its own: the outcome reaches the node through settle, not through the task.
            (void)drive(ref.shared_from_this(), m_compute, (*m_compute)(ref), this);
        } catch (...) {
            this->settleFailure(std::current_exception(), ref);
        }
    }

    // Holds the run and the computation (whose captures the coroutine may still use) until the
    // coroutine is done, however long the node itself lives.
    [[nodiscard]] static QCoro::Task<> drive(std::shared_ptr<Ref> run,
                                             [[maybe_unused]] std::shared_ptr<const Compute> keepAlive,
                                             QCoro::Task<T> task, AsyncNode *node)
    {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            T result = co_await task;
            value.emplace(std::move(result));
        } catch (...) {
            error = std::current_exception();
        }
        // Not current: replaced by a newer computation, or the node was disposed.
        if (!run->isCurrent())
            co_return;
        if (error)
            node->settleFailure(error, *run);
        else
            node->settle(std::move(*value));
    }

    std::shared_ptr<const Compute> m_compute;
};

} // namespace velto::state::detail
