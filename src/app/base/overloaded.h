#pragma once

namespace velto {

// One visitor of a std::variant from a lambda per alternative.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Clang 14 deduces no aggregate's template arguments without a guide.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace velto
