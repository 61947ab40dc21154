#pragma once

#include <QHashFunctions>

#include <cstddef>
#include <memory>
#include <utility>

namespace velto::state::detail {

// The key of one family member, with the key type erased so that every member of every family
// lives in one table.
class KeyBase
{
public:
    virtual ~KeyBase() = default;
    [[nodiscard]] virtual size_t hash() const = 0;
    // Only called for keys of the same family, hence of the same type.
    [[nodiscard]] virtual bool equals(const KeyBase &other) const = 0;
};

template <typename K>
class Key final : public KeyBase
{
public:
    explicit Key(K value) : m_value(std::move(value)) {}

    [[nodiscard]] const K &value() const { return m_value; }
    [[nodiscard]] size_t hash() const override
    {
        // Qt's own overloads (pairs among them) live in the global namespace.
        using ::qHash;
        return qHash(m_value);
    }
    [[nodiscard]] bool equals(const KeyBase &other) const override
    {
        return m_value == static_cast<const Key &>(other).m_value;
    }

private:
    K m_value;
};

// Which node of a container a provider means: a plain provider by its definition, a family member
// by its family and key.
struct NodeKey {
    const void *id = nullptr;
    std::shared_ptr<const KeyBase> key;

    [[nodiscard]] bool operator==(const NodeKey &other) const
    {
        if (id != other.id || (key == nullptr) != (other.key == nullptr))
            return false;
        return key == nullptr || key->equals(*other.key);
    }
};

struct NodeKeyHash {
    [[nodiscard]] size_t operator()(const NodeKey &nodeKey) const
    {
        const size_t base = std::hash<const void *>{}(nodeKey.id);
        return nodeKey.key == nullptr ? base : base ^ (nodeKey.key->hash() * 31);
    }
};

} // namespace velto::state::detail
