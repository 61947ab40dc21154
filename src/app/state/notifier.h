#pragma once

#include "state/graph.h"
#include "state/value_node.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace velto::state {

class Container;
class Ref;

} // namespace velto::state

namespace velto::state::detail {
template <typename N>
class NotifierNode;
} // namespace velto::state::detail

namespace velto::state {

// Tells work that resumes after an await whether the object that started it still exists.
class AliveToken
{
public:
    explicit AliveToken(std::weak_ptr<const bool> flag) : m_flag(std::move(flag)) {}
    [[nodiscard]] explicit operator bool() const { return !m_flag.expired(); }

private:
    std::weak_ptr<const bool> m_flag;
};

// The owner of a notifier provider's state. One instance lives as long as its provider: when a provider
// it watches changes, build() runs again on the same instance; dependants computing again never
// touch it. Only its own operations (setState) change the state between builds.
template <typename S>
class Notifier
{
public:
    using State = S;

    Notifier() = default;
    virtual ~Notifier() = default;
    Notifier(const Notifier &) = delete;
    Notifier &operator=(const Notifier &) = delete;

    // The state after a (re)build; `ref` watches what the state is built from.
    virtual S build(Ref &ref) = 0;

    [[nodiscard]] S state() const { return node().current(); }

    // An equal state is no change: nothing downstream computes again.
    void setState(S next)
    {
        if (m_building)
            throw std::logic_error(std::string("a notifier's state is the result of its build: ") + node().name());
        node().assign(std::move(next));
    }

protected:
    [[nodiscard]] Container &container() const { return node().graph().container(); }
    [[nodiscard]] AliveToken alive() const { return AliveToken(m_alive); }

private:
    template <typename>
    friend class detail::NotifierNode;

    [[nodiscard]] detail::ValueNode<S> &node() const
    {
        Q_ASSERT(m_node != nullptr);
        return *m_node;
    }

    detail::ValueNode<S> *m_node = nullptr;
    bool m_building = false;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace velto::state
