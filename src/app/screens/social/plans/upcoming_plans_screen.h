#pragma once

#include "providers/social/plan_views.h"
#include "widgets/frame/page.h"

#include <QList>

#include <functional>

namespace velto {

// Every upcoming plan as a page of its own, one row each, opened from the social tab's strip. It
// lists the plans it was given and stays so while it is shown; opening one is the caller's, which
// puts the plan's room on top of this page.
class UpcomingPlansScreen : public Page
{
    Q_OBJECT

public:
    using Open = std::function<void(const PlanView &)>;

    UpcomingPlansScreen(const QList<PlanView> &plans, Open onOpen, QWidget *parent = nullptr);
};

} // namespace velto
