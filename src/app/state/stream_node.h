#pragma once

#include "state/async_node.h"
#include "state/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velto::state::detail {

// A stream provider: shows the latest item of the stream its computation returns. The stream is
// any type with listen(QObject *owner, onItem, onError) in the manner of ValueStream; the
// subscription ends with the computation.
template <typename T, typename Stream>
class StreamNode final : public AsyncValueNode<T>
{
public:
    using Compute = std::function<Stream(Ref &)>;

    StreamNode(Graph &graph, const DefinitionBase &definition, Compute compute)
        : AsyncValueNode<T>(graph, definition), m_compute(std::move(compute))
    {
    }

private:
    void compute(Ref &ref) override
    {
        this->startLoading();
        try {
            // Subscribers do not keep a stream alive; the provider keeps the one it shows.
            m_stream = m_compute(ref);
            std::weak_ptr<Ref> weak = ref.weak_from_this();
            m_stream->listen(
                ref.context(),
                [this, weak](const T &item) {
                    if (const auto run = weak.lock(); run && run->isCurrent())
                        this->settle(item);
                },
                [this, weak](std::exception_ptr error) {
                    if (const auto run = weak.lock(); run && run->isCurrent())
                        this->settleFailure(std::move(error), *run);
                });
        } catch (...) {
            this->settleFailure(std::current_exception(), ref);
        }
    }

    Compute m_compute;
    std::optional<Stream> m_stream;
};

} // namespace velto::state::detail
