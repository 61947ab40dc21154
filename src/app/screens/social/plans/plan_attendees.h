#pragma once

#include "providers/social/plan_views.h"

#include <QList>
#include <QWidget>

namespace velto {

class FriendAvatar;

// Who goes to a plan, as its card shows them: the first attendees as overlapping avatars, each a
// step to the right of the one before and ringed in the card's colour where it covers it.
class PlanAttendees : public QWidget
{
    Q_OBJECT

public:
    static constexpr int mostShown = 3;
    static constexpr double avatarSize = 22;
    static constexpr int step = 16;

    explicit PlanAttendees(const PlanView &view, QWidget *parent = nullptr);

    // Only a room of more than two shows who goes, and only once somebody does.
    [[nodiscard]] static bool shownFor(const PlanView &view);

    [[nodiscard]] const QList<FriendAvatar *> &avatars() const { return m_avatars; }

protected:
    // The user is drawn in the accent of the look in force.
    void changeEvent(QEvent *event) override;

private:
    void colorAvatars();

    QList<PersonColor> m_colors;
    QList<FriendAvatar *> m_avatars;
};

} // namespace velto
