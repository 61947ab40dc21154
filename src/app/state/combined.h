#pragma once

#include "state/definition.h"
#include "state/node_key.h"
#include "state/plain_node.h"
#include "state/provider.h"
#include "state/ref.h"

#include <functional>
#include <memory>
#include <tuple>

namespace velto::state::detail {

// The values of several providers taken together. It has no operator== on purpose: its node computes
// again only after one of them really changed, and then it has changed too.
template <typename... V>
struct Combined {
    std::tuple<V...> values;
};

// A key equal only to itself. The node it names keeps it, so no later key can take its place while
// that node waits to be dropped at the end of the turn.
class OwnKey final : public KeyBase
{
public:
    [[nodiscard]] size_t hash() const override { return std::hash<const void *>{}(this); }
    [[nodiscard]] bool equals(const KeyBase &other) const override { return this == &other; }
};

inline constexpr char kCombinedName[] = "combined watch";

// An unnamed provider of the values of `providers`, for one watcher: computed once per turn however
// many of them changed in it, and dropped once that watcher lets go.
template <typename... V>
class CombinedDefinition final : public DefinitionBase
{
public:
    explicit CombinedDefinition(const Provider<V> &...providers)
        : DefinitionBase(kCombinedName, Options{.autoDispose = true, .retry = false}), m_providers(providers...)
    {
    }

    [[nodiscard]] NodeKey key() const override { return NodeKey{kCombinedName, m_key}; }

    [[nodiscard]] std::unique_ptr<NodeBase> make(Graph &graph) const override
    {
        return std::make_unique<PlainNode<Combined<V...>>>(graph, *this, [providers = m_providers](Ref &ref) {
            // Braces read the providers in their order, so a failure is the first failed one's.
            return std::apply([&ref](const Provider<V> &...each) { return Combined<V...>{{ref.watch(each)...}}; },
                              providers);
        });
    }

private:
    std::tuple<Provider<V>...> m_providers;
    std::shared_ptr<const OwnKey> m_key = std::make_shared<const OwnKey>();
};

} // namespace velto::state::detail
