#pragma once

#include <QtGlobal>

#include <utility>

namespace velto {

enum class PrefState { absent, wrongType, value };

// What a typed read found under a key: nothing, a value of another type, or the value. Callers
// need the difference: some settings fall back key by key, others drop the whole record on a
// value of the wrong type.
template <typename T>
class PrefValue
{
public:
    using State = PrefState;

    PrefValue() = default;
    [[nodiscard]] static PrefValue of(T value) { return PrefValue(State::value, std::move(value)); }
    [[nodiscard]] static PrefValue wrongType() { return PrefValue(State::wrongType, T{}); }

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isAbsent() const { return m_state == State::absent; }
    [[nodiscard]] bool isWrongType() const { return m_state == State::wrongType; }
    [[nodiscard]] bool hasValue() const { return m_state == State::value; }

    [[nodiscard]] const T &value() const
    {
        Q_ASSERT(hasValue());
        return m_value;
    }

    // The value, or the fallback when the key is absent or holds another type.
    [[nodiscard]] T valueOr(T fallback) const { return hasValue() ? m_value : std::move(fallback); }

private:
    PrefValue(State state, T value) : m_state(state), m_value(std::move(value)) {}

    State m_state = State::absent;
    T m_value{};
};

} // namespace velto
