#pragma once

#include "base/ordered_map.h"
#include "models/chat_records.h"
#include "models/free_day.h"
#include "models/friend.h"
#include "models/plan_rules.h"
#include "providers/chat/plan_delivery.h"
#include "widgets/frame/busy_flag.h"
#include "widgets/frame/route_result.h"
#include "widgets/frame/screen_action.h"

#include <QDate>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLineEdit;

namespace velto {

namespace state {
class Container;
} // namespace state

class KeyedItem;
class KeyedList;
class PillSheetHeader;
class SegmentedControl;
class TextView;
class TimeGauge;

// Proposing a plan on a common free day: a title, a time, and where it goes — each chosen friend
// in a one-to-one room, or one group room (an existing one or a new one of all the friends). It
// closes with the number of rooms the plan reached.
class PlanSheet : public QWidget
{
    Q_OBJECT

public:
    PlanSheet(state::Container &container, QDate day, FreeDay free, QList<Friendship> friends, RouteResult<int> result,
              QWidget *parent = nullptr);

    [[nodiscard]] const PlanTime &time() const { return m_time; }
    // A new time of the plan; the error line goes.
    void setTime(const PlanTime &time);
    [[nodiscard]] int sendCount() const;
    [[nodiscard]] bool isBusy() const { return m_busy.isSet(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    ScreenAction send();
    // The time sheet on the plan's time, editing the end when focusEnd; its pick becomes the time.
    ScreenAction pickTime(bool focusEnd);
    void setTarget(PlanTarget target);
    void refresh();
    // Everything from the time row to the line over the destinations.
    [[nodiscard]] QList<KeyedItem> aboveRows();
    [[nodiscard]] QWidget *timeRow(const PlanTime &time);
    [[nodiscard]] QWidget *wholeDayPill(bool chosen);
    [[nodiscard]] QWidget *whereRow(bool each, bool all);
    void showEachList();
    void showGroupList();
    void chooseRoom(const QString &roomId);
    [[nodiscard]] QList<Friendship> selectedFriends() const;
    [[nodiscard]] QColor planColor() const;

    state::Container &m_container;
    QDate m_day;
    FreeDay m_free;
    QList<Friendship> m_friends;
    RouteResult<int> m_result;

    PlanTime m_time;
    PlanTarget m_target = PlanTarget::each;
    OrderedSet<QString> m_excluded;
    std::optional<QString> m_chosenRoom;
    bool m_chosenByHand = false;
    // Set while the plan is on its way; the send waits for it.
    BusyFlag m_busy{[this](bool) { refresh(); }};
    std::optional<QString> m_error;
    QList<Conversation> m_rooms;
    std::optional<QColor> m_themeColor;
    // The friends who have the plan already and the ids of its sends, kept across tries and beyond
    // the sheet.
    std::shared_ptr<PlanSends> m_sends = std::make_shared<PlanSends>();

    PillSheetHeader *m_header;
    TimeGauge *m_gauge;
    QLineEdit *m_title;
    QWidget *m_planDot;
    KeyedList *m_above;
    SegmentedControl *m_tabs;
    // The destinations of the kind chosen, in their card, and what follows them.
    KeyedList *m_rows;
    KeyedList *m_below;
    TextView *m_errorLine;
};

// Opens the plan sheet for the day, its common free time and the friends chosen for it; the
// number of rooms the plan was sent to, or none when it was closed without sending.
[[nodiscard]] QCoro::Task<std::optional<int>> showPlanSheet(const QWidget *context, state::Container &container,
                                                            const QDate &day, const FreeDay &free,
                                                            const QList<Friendship> &friends);

} // namespace velto
