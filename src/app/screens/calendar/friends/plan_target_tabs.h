#pragma once

#include "models/plan_rules.h"

#include <QWidget>

namespace velto {

// The two destinations of a plan, "각자 1:1로" and "단체방으로", on a track; the current one
// stands on a block of the surface colour. Keys "plan-tab-each" and "plan-tab-group".
class PlanTargetTabs : public QWidget
{
    Q_OBJECT

public:
    explicit PlanTargetTabs(PlanTarget current, QWidget *parent = nullptr);

    void setCurrent(PlanTarget current);

Q_SIGNALS:
    void chosen(velto::PlanTarget target);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
