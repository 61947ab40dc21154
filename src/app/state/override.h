#pragma once

#include "state/makers.h"

#include <type_traits>
#include <utility>

namespace velto::state {

// Replaces a provider (or a whole family) in one container: for start-up wiring and for tests.
class Override
{
public:
    Override(detail::NodeKey key, detail::Maker maker) : m_key(std::move(key)), m_maker(std::move(maker)) {}

    [[nodiscard]] const detail::NodeKey &key() const { return m_key; }
    [[nodiscard]] const detail::Maker &maker() const { return m_maker; }

private:
    detail::NodeKey m_key;
    detail::Maker m_maker;
};

// The provider (or family member) always has `value`. For an asynchronous provider, give an AsyncValue.
template <typename V>
[[nodiscard]] Override overrideValue(const Provider<V> &provider, std::type_identity_t<V> value)
{
    return Override(provider.definition().key(),
                    detail::makerFor<Provider<V>>([value = std::move(value)](Ref &) { return value; }));
}

// The provider (or family member) is computed by `compute` instead, of the same shape as in its
// declaration; for a notifier provider, `compute()` returns a std::unique_ptr to the notifier.
template <typename H, typename F>
requires std::is_base_of_v<ProviderBase, H>
[[nodiscard]] Override overrideWith(const H &provider, F compute)
{
    return Override(provider.definition().key(), detail::makerFor<H>(std::move(compute)));
}

// Every member of the family is computed by `compute(Ref &, const K &)` instead.
template <typename H, typename K, typename F>
[[nodiscard]] Override overrideWith(const Family<H, K> &family, F compute)
{
    return Override(family.definition().key(), [make = detail::familyMakerFor<H, K>(std::move(compute))](
                                                   detail::Graph &graph, const detail::DefinitionBase &member) {
        return make(graph, member, static_cast<const detail::FamilyMember<K> &>(member).value());
    });
}

} // namespace velto::state
