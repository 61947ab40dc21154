/*
 * Compares messages and bubble specs field by field, the spec's comparison resting on the
 * message's.
 */
#include "bubble_spec.h"

namespace velto {

bool sameContent(const ChatMessage &a, const ChatMessage &b)
{
    return a.id == b.id && a.senderId == b.senderId && a.body == b.body && a.createdAt == b.createdAt &&
           a.kind == b.kind && a.deleted == b.deleted && a.card == b.card && a.plan == b.plan && a.poll == b.poll;
}

// A field added to BubbleSpec must be compared here too, or specs that show differently would
// count as equal.
bool operator==(const BubbleSpec &a, const BubbleSpec &b)
{
    return sameContent(a.message, b.message) && a.mine == b.mine && a.unread == b.unread && a.added == b.added &&
           a.cardConflict == b.cardConflict && a.planConflict == b.planConflict && a.accepterNames == b.accepterNames &&
           a.myId == b.myId && a.look == b.look && a.stripe == b.stripe;
}

} // namespace velto
