#pragma once

#include "state/node_key.h"

#include <functional>
#include <memory>

namespace velto::state {

struct Options {
    // Dropped at the end of the event-loop turn in which nothing watches or listens to it any more.
    bool autoDispose = false;
    // Computed again after a failure (see retry_policy.h).
    bool retry = true;
};

} // namespace velto::state

namespace velto::state::detail {

class Graph;
class NodeBase;
class DefinitionBase;

// Builds the node of a provider in one container.
using Maker = std::function<std::unique_ptr<NodeBase>(Graph &, const DefinitionBase &)>;
template <typename K>
using FamilyMaker = std::function<std::unique_ptr<NodeBase>(Graph &, const DefinitionBase &, const K &)>;

// What a declared provider is: a name for messages, its options and how to build its node.
class DefinitionBase
{
public:
    DefinitionBase(const char *name, Options options) : m_name(name), m_options(options) {}
    virtual ~DefinitionBase() = default;
    DefinitionBase(const DefinitionBase &) = delete;
    DefinitionBase &operator=(const DefinitionBase &) = delete;

    [[nodiscard]] const char *name() const { return m_name; }
    [[nodiscard]] const Options &options() const { return m_options; }
    [[nodiscard]] virtual NodeKey key() const { return NodeKey{this, nullptr}; }
    [[nodiscard]] virtual std::unique_ptr<NodeBase> make(Graph &graph) const = 0;

private:
    const char *m_name;
    Options m_options;
};

class Definition final : public DefinitionBase
{
public:
    Definition(const char *name, Options options, Maker make) : DefinitionBase(name, options), m_make(std::move(make))
    {
    }
    [[nodiscard]] std::unique_ptr<NodeBase> make(Graph &graph) const override { return m_make(graph, *this); }

private:
    Maker m_make;
};

template <typename K>
class FamilyDefinition
{
public:
    FamilyDefinition(const char *name, Options options, FamilyMaker<K> make)
        : m_name(name), m_options(options), m_make(std::move(make))
    {
    }
    FamilyDefinition(const FamilyDefinition &) = delete;
    FamilyDefinition &operator=(const FamilyDefinition &) = delete;

    [[nodiscard]] const char *name() const { return m_name; }
    [[nodiscard]] const Options &options() const { return m_options; }
    [[nodiscard]] const FamilyMaker<K> &maker() const { return m_make; }
    // The key under which a whole family is overridden.
    [[nodiscard]] NodeKey key() const { return NodeKey{this, nullptr}; }

private:
    const char *m_name;
    Options m_options;
    FamilyMaker<K> m_make;
};

template <typename K>
class FamilyMember final : public DefinitionBase
{
public:
    FamilyMember(std::shared_ptr<const FamilyDefinition<K>> family, K key)
        : DefinitionBase(family->name(), family->options()), m_family(std::move(family)),
          m_key(std::make_shared<const Key<K>>(std::move(key)))
    {
    }

    [[nodiscard]] const K &value() const { return m_key->value(); }
    [[nodiscard]] NodeKey key() const override { return NodeKey{m_family.get(), m_key}; }
    [[nodiscard]] std::unique_ptr<NodeBase> make(Graph &graph) const override
    {
        return m_family->maker()(graph, *this, value());
    }

private:
    std::shared_ptr<const FamilyDefinition<K>> m_family;
    std::shared_ptr<const Key<K>> m_key;
};

} // namespace velto::state::detail
