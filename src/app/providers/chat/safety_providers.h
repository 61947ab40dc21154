#pragma once

#include "models/safety.h"
#include "services/safety/safety_service.h"
#include "state/state.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

// The safety corner of the state graph: the service and the users the signed-in user blocked.
namespace velto {

// None while nobody is signed in or without a backend; built anew for every signed-in user.
extern const state::Provider<std::shared_ptr<SafetyService>> safetyServiceProvider;

// Fetched when first watched and again when invalidated (screens do after blocking or
// unblocking). Never fails: a failed fetch answers the user's last good list, the empty list
// before the first one. Empty without the service.
extern const state::AsyncProvider<QList<BlockedUser>> blockedUsersProvider;

// The ids of the latest blocked list, empty while there is none.
extern const state::Provider<QSet<QString>> blockedIdsProvider;

} // namespace velto
