#pragma once

#include "state/async_value.h"
#include "state/definition.h"

#include <memory>
#include <utility>

namespace velto::state {

// A declared provider. Providers are values, usually global constants; the state they stand for lives
// in each Container separately and is built the first time something reads it there.
class ProviderBase
{
public:
    explicit ProviderBase(std::shared_ptr<const detail::DefinitionBase> definition)
        : m_definition(std::move(definition))
    {
    }

    [[nodiscard]] const detail::DefinitionBase &definition() const { return *m_definition; }
    [[nodiscard]] const char *name() const { return m_definition->name(); }

private:
    std::shared_ptr<const detail::DefinitionBase> m_definition;
};

// A provider whose value is a V (plain providers).
template <typename V>
class Provider : public ProviderBase
{
public:
    using Value = V;
    using ProviderBase::ProviderBase;
};

// An asynchronous or stream provider of T.
template <typename T>
class AsyncProvider : public Provider<AsyncValue<T>>
{
public:
    using Item = T;
    using Provider<AsyncValue<T>>::Provider;
};

// A notifier provider: its value is the notifier's state; the notifier itself is reached with
// Container::notifier or Ref::notifier.
template <typename N>
class NotifierProvider : public Provider<typename N::State>
{
public:
    using Notifier = N;
    using Provider<typename N::State>::Provider;
};

// One provider H per key K. Keys need operator== and qHash.
template <typename H, typename K>
class Family
{
public:
    explicit Family(std::shared_ptr<const detail::FamilyDefinition<K>> definition) : m_definition(std::move(definition))
    {
    }

    [[nodiscard]] H operator()(K key) const
    {
        return H(std::make_shared<const detail::FamilyMember<K>>(m_definition, std::move(key)));
    }
    [[nodiscard]] const detail::FamilyDefinition<K> &definition() const { return *m_definition; }

private:
    std::shared_ptr<const detail::FamilyDefinition<K>> m_definition;
};

} // namespace velto::state
