#pragma once

#include "base/ordered_map.h"
#include "plan_views.h"
#include "social_rooms.h"
#include "state/state.h"

#include <QHash>
#include <QList>
#include <QString>

namespace velto {

// Everything the social tab shows of the program's state, taken together.
struct SocialInputs {
    // Nobody signed in, or no backend: the tab only tells what signing in brings.
    bool hasService = false;
    QString myId;
    // The first room list, or which rooms are hidden, is on its way and nothing is listed yet.
    bool loading = false;
    QList<Conversation> visible; // the rooms left after hiding, newest first
    RoomPeople people;
    QList<PlanView> plans;
    QHash<QString, int> waiting; // by room id
    OrderedSet<QString> muted;
    FriendColors friendColors;

    // The colour of a person in this list: the user's choice for them, else their id's.
    [[nodiscard]] QColor colorOf(const QString &userId) const { return friendColorIn(friendColors, userId); }

    friend bool operator==(const SocialInputs &, const SocialInputs &) = default;
};

extern const state::Provider<SocialInputs> socialInputsProvider;

} // namespace velto
