#pragma once

#include "state/state.h"

#include <QSet>
#include <QString>

// The safety corner of the state graph.
namespace velto {

// The ids of the users the signed-in user blocked. Empty until the safety service is part of the
// program.
extern const state::Holder<QSet<QString>> blockedIdsProvider;

} // namespace velto
