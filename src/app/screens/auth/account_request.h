#pragma once

#include "providers/account/account_providers.h"

#include <QString>
#include <QtGlobal>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace velto {

// What an account request came to: its value, or the message the page shows for its failure.
template <typename T>
struct AccountAnswer {
    std::optional<T> value;
    QString failure;
    // The failure comes with the offer to sign in instead.
    bool offerSignIn = false;

    [[nodiscard]] bool succeeded() const { return value.has_value(); }
};

// Waits for the request (pass it and `otherwise` as named values: GCC 12 mishandles temporaries
// inside a co_await expression). The signed-out pages tell failures on the page itself, beside the
// fields to try again, not in the message bar. An AuthFailure gives its own message; any other failure, which the
// account service does not promise, gives `otherwise` and is logged.
template <typename T>
[[nodiscard]] QCoro::Task<AccountAnswer<std::conditional_t<std::is_void_v<T>, std::monostate, T>>>
answerOf(QCoro::Task<T> request, QString otherwise)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(request);
            co_return {.value = std::monostate()};
        } else {
            T value = co_await std::move(request);
            co_return {.value = std::move(value)};
        }
    } catch (const AuthFailure &failure) {
        co_return {.value = std::nullopt, .failure = failure.message(), .offerSignIn = failure.offerSignIn()};
    } catch (const std::exception &failure) {
        qWarning("velto: an account request failed unexpectedly: %s", failure.what());
        co_return {.value = std::nullopt, .failure = otherwise};
    }
}

} // namespace velto
