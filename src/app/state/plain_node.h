#pragma once

#include "state/value_node.h"

#include <functional>
#include <utility>

namespace velto::state::detail {

// A plain provider: its value is what its computation returns; a throw is its failure.
template <typename T>
class PlainNode final : public ValueNode<T>
{
public:
    using Compute = std::function<T(Ref &)>;

    PlainNode(Graph &graph, const DefinitionBase &definition, Compute compute)
        : ValueNode<T>(graph, definition), m_compute(std::move(compute))
    {
    }

private:
    void compute(Ref &ref) override
    {
        try {
            this->assign(m_compute(ref));
        } catch (...) {
            this->fail(std::current_exception(), ref);
        }
    }

    Compute m_compute;
};

} // namespace velto::state::detail
