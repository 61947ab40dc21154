#pragma once

#include "state/node.h"
#include "state/same_value.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace velto::state::detail {

// A node's value of type V, or the failure that reading it raises. Storing an equal value is
// no change, so nothing downstream computes again.
template <typename V>
class ValueNode : public NodeBase
{
public:
    using NodeBase::NodeBase;

    // The value; a failed computation raises its failure.
    [[nodiscard]] V current() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
        if (!m_value)
            throw std::logic_error(std::string("state provider read before it was built: ") + name());
        return *m_value;
    }
    [[nodiscard]] bool readable() const { return !m_failure && m_value.has_value(); }

    [[nodiscard]] std::exception_ptr failure() const override
    {
        if (m_failure)
            return m_failure;
        if constexpr (requires(const V &v) { v.error(); })
            return m_value ? m_value->error() : nullptr;
        else
            return nullptr;
    }

    // The value of a successful computation or of a notifier's operation.
    void assign(V value)
    {
        store(std::move(value));
        succeeded();
    }

protected:
    [[nodiscard]] const std::optional<V> &stored() const { return m_value; }

    void store(V value)
    {
        const bool changed = m_failure || !m_value || !sameValue(*m_value, value);
        m_value = std::move(value);
        m_failure = nullptr;
        if (changed)
            publish();
    }

    // A failed computation: readers get `error` raised, and a retry may follow.
    void fail(std::exception_ptr error, const Ref &run)
    {
        m_failure = error;
        publish();
        failedIn(std::move(error), run);
    }

private:
    std::optional<V> m_value;
    std::exception_ptr m_failure;
};

} // namespace velto::state::detail
