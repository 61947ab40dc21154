/*
 * Keeps a notifier and the state it builds together as one graph node. The instance is created on
 * first use, by compute() or through notifierOf(), and then kept, so later computations call
 * build() on the same object. What build() returns is stored as the node's value, and what it
 * throws becomes the node's failure.
 */
#pragma once

#include "state/notifier.h"
#include "state/value_node.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace velto::state::detail {

template <typename N>
class NotifierNode final : public ValueNode<typename N::State>
{
public:
    using Create = std::function<std::unique_ptr<N>()>;

    NotifierNode(Graph &graph, const DefinitionBase &definition, Create create)
        : ValueNode<typename N::State>(graph, definition), m_create(std::move(create))
    {
    }
    // The notifier goes first: its destructor may still look at the state.
    ~NotifierNode() override { m_notifier.reset(); }

    [[nodiscard]] N &notifier()
    {
        if (!m_notifier) {
            m_notifier = m_create();
            // Set only after m_create returns, so a notifier's constructor cannot reach its state
            // yet.
            m_notifier->m_node = this;
        }
        return *m_notifier;
    }

private:
    void compute(Ref &ref) override
    {
        N &instance = notifier();
        instance.m_building = true;
        try {
            auto state = instance.build(ref);
            // Cleared before the result is stored, so setState() is refused only while build()
            // itself runs.
            instance.m_building = false;
            this->assign(std::move(state));
        } catch (...) {
            instance.m_building = false;
            this->fail(std::current_exception(), ref);
        }
    }

    Create m_create;
    std::unique_ptr<N> m_notifier;
};

// The notifier behind `node`; a provider overridden by a plain value has none.
template <typename N>
[[nodiscard]] N &notifierOf(NodeBase &node)
{
    // An override can put another node type behind the same definition, hence the checked cast.
    auto *notifierNode = dynamic_cast<NotifierNode<N> *>(&node);
    if (notifierNode == nullptr)
        throw std::logic_error(std::string("state provider is overridden by a value: ") + node.name());
    return notifierNode->notifier();
}

} // namespace velto::state::detail
