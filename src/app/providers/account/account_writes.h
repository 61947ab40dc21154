#pragma once

#include "models/birthday.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <optional>

// Changes of the signed-in account, each refreshing what shows it. Failures reach the caller as
// the account service raises them; without a service they do nothing.
namespace velto {

// Stores the user's birthday, then reads the profile anew.
[[nodiscard]] QCoro::Task<> saveMyBirthday(state::Container &container, std::optional<Birthday> birthday);

// Withdraws the pending deletion of the account, then asks anew whether one is pending.
[[nodiscard]] QCoro::Task<> cancelAccountDeletion(state::Container &container);

// Asks anew whether the account's deletion is pending, as after a lookup that failed or was overdue.
void lookUpDeletionAgain(state::Container &container);

} // namespace velto
