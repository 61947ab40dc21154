#pragma once

#include "state/makers.h"

#include <type_traits>
#include <utility>

namespace velto::state {

// Replaces a holder (or a whole family) in one container: for start-up wiring and for tests.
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

// The holder (or family member) always has `value`. For an asynchronous holder, give an AsyncValue.
template <typename V>
[[nodiscard]] Override overrideValue(const Holder<V> &holder, std::type_identity_t<V> value)
{
    return Override(holder.definition().key(),
                    detail::makerFor<Holder<V>>([value = std::move(value)](Ref &) { return value; }));
}

// The holder (or family member) is computed by `compute` instead, of the same shape as in its
// declaration; for a notifier holder, `compute()` returns a std::unique_ptr to the notifier.
template <typename H, typename F>
requires std::is_base_of_v<HolderBase, H>
[[nodiscard]] Override overrideWith(const H &holder, F compute)
{
    return Override(holder.definition().key(), detail::makerFor<H>(std::move(compute)));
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
