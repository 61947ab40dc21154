#pragma once

#include "providers/social/plan_views.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace velto {

class KeyedList;

// The upcoming plans on the social tab: the heading "다가오는 약속" with "모두 보기", and a strip of
// plan cards that scrolls sideways. A new list keeps the card of every plan shown as before, so
// hover, focus and where the strip was turned to stay.
class PlansSection : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stripHeight = 104;

    using Open = std::function<void(const PlanView &)>;

    PlansSection(QList<PlanView> plans, Open onOpen, std::function<void()> onOpenAll, QWidget *parent = nullptr);

    void setPlans(QList<PlanView> plans);
    [[nodiscard]] const QList<PlanView> &plans() const { return m_plans; }

private:
    void showPlans();

    QList<PlanView> m_plans;
    Open m_onOpen;
    KeyedList *m_cards;
};

} // namespace velto
