#pragma once

#include "models/chat_payloads.h"
#include "models/chat_records.h"
#include "services/chat/chat_service.h"
#include "state/state.h"

#include <QList>

#include <memory>

// The chat corner of the state graph: the service, the room list with its unread total and the
// upcoming plans. Without a signed-in user or a backend every provider answers its empty value and
// nothing is fetched.
namespace velto {

// None while nobody is signed in or without a backend; built anew, with a new reaction
// broadcast, for every signed-in user.
extern const state::Provider<std::shared_ptr<ChatService>> chatServiceProvider;

// The user's rooms, newest first, without the one-to-one rooms of blocked users; group rooms
// stay whoever is in them. Fetched again when invalidated (by the inbox refresh and by screens)
// and whenever the blocked users change.
extern const state::AsyncProvider<QList<Conversation>> conversationsProvider;

// The plans of today and later whose end is still to come, the earliest first. Fetched once per
// computation; only screens fetch it again.
extern const state::AsyncProvider<QList<UpcomingPlan>> upcomingPlansProvider;

// The unread messages of every room in the latest room list, muted and hidden rooms included;
// 0 while there is none.
extern const state::Provider<int> unreadTotalProvider;

} // namespace velto
