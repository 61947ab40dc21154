#pragma once

#include "base/scheduler.h"
#include "models/chat_records.h"
#include "models/friend.h"
#include "providers/social/social_inputs.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/page.h"
#include "widgets/frame/screen_action.h"

#include <chrono>
#include <functional>
#include <optional>

namespace velto {

namespace state {
class Container;
} // namespace state

class KeyedItem;
class LazyKeyedList;
class Panel;
class PlansSection;
class PullToRefresh;
class ScrollPane;
class SearchField;
class SocialEmptyState;
class TextView;

// The social tab of a signed-in user: the rooms newest first (hidden one-to-one rooms left out,
// searchable from five), the upcoming plans, and the ways to open, start, mute, hide and leave
// rooms. The lists are fetched on entering, every 15 s, after a pull and after a room is left.
class SocialScreen : public Page
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds refreshEvery{15};

    explicit SocialScreen(state::Container &container, QWidget *parent = nullptr);

    [[nodiscard]] PullToRefresh *pull() const { return m_pull; }

private:
    void showInputs();
    [[nodiscard]] QList<KeyedItem> roomRows(const QList<Conversation> &shown);
    ScreenAction pullRefresh();
    // One room opens at a time: a double click opens it once.
    ScreenAction open(Conversation room, std::optional<QString> focusMessageId);
    // The plan's room, scrolled to the plan, when it is among `rooms`.
    void openPlan(const PlanView &plan, const QList<Conversation> &rooms);
    ScreenAction openAllPlans(QList<PlanView> plans, QList<Conversation> rooms);
    ScreenAction openDmWith(Friendship relation);
    ScreenAction newChat();
    // Picks at least two friends and a name, makes the room and opens it.
    ScreenAction newGroup();
    ScreenAction rowMenu(Conversation room);
    // Asks first; a group is left through the service, a one-to-one room hidden on this computer.
    // `then` runs once the question is answered and whatever followed is done.
    ScreenAction leaveOrHide(Conversation room, std::function<void()> then);

    state::Container &m_container;
    SocialInputs m_inputs;
    BusyFlag m_pulling;
    BusyFlag m_opening;
    Timer m_refreshTimer;

    ScrollPane *m_scroll;
    PullToRefresh *m_pull;
    QWidget *m_spinner;
    SocialEmptyState *m_empty;
    QWidget *m_list;
    QWidget *m_searchBox;
    SearchField *m_search;
    QWidget *m_plansBox;
    PlansSection *m_plans;
    Panel *m_card;
    LazyKeyedList *m_rows;
    TextView *m_noMatch;
};

} // namespace velto
