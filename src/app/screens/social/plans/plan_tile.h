#pragma once

#include "providers/social/plan_views.h"
#include "widgets/desktop/pressable.h"

namespace velto {

// An upcoming plan as a pressable card on the surface: its day, its title and "<time> · <room>".
// On the social tab's strip (`card`) it is 236 × 104 with who goes and the answers so far under
// them; in the full list (`row`) it takes the list's width, with the answers as a third line and a
// chevron at the end. Pressing it, by pointer or key, asks for the plan to be opened.
class PlanTile : public Pressable
{
    Q_OBJECT

public:
    enum class Kind { card, row };

    static constexpr QSize cardSize{236, 104};

    PlanTile(const PlanView &view, Kind kind, QWidget *parent = nullptr);

    // "plan-card-<id>" or "plan-row-<id>".
    [[nodiscard]] static QString keyOf(const QString &planId, Kind kind);

    [[nodiscard]] const PlanView &view() const { return m_view; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void openRequested(const velto::PlanView &view);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlanView m_view;
    double m_radius;
};

} // namespace velto
