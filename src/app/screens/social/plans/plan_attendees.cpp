#include "plan_attendees.h"

#include "theme/theme_scope.h"
#include "widgets/people/friend_avatar.h"

#include <QEvent>
#include <QPainter>

namespace velto {

namespace {

constexpr double kRing = 1.6;
// The avatar with its ring, in whole pixels.
constexpr int kRinged = 26;
constexpr int kInset = (kRinged - int(PlanAttendees::avatarSize)) / 2;

// An avatar on a disc of the surface colour a ring wider than itself, which covers the avatar
// before it.
class RingedAvatar final : public QWidget
{
public:
    explicit RingedAvatar(FriendAvatar *avatar)
    {
        setFixedSize(kRinged, kRinged);
        avatar->setParent(this);
        avatar->move(kInset, kInset);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeOf(this)->colorScheme.surface);
        const double radius = PlanAttendees::avatarSize / 2 + kRing;
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
    }
};

} // namespace

bool PlanAttendees::shownFor(const PlanView &view)
{
    return view.memberCount > 2 && !view.attendeeNames.isEmpty();
}

PlanAttendees::PlanAttendees(const PlanView &view, QWidget *parent)
    : QWidget(parent), m_colors(view.attendeeColors.mid(0, mostShown))
{
    const QStringList names = view.attendeeNames.mid(0, mostShown);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *avatar = new FriendAvatar(names.at(i), {}, avatarSize);
        auto *ringed = new RingedAvatar(avatar);
        ringed->setParent(this);
        ringed->move(int(i) * step, 0);
        m_avatars.append(avatar);
    }
    const int shown = int(m_avatars.size());
    setFixedSize(shown == 0 ? 0 : (shown - 1) * step + kRinged, kRinged);
    setAccessibleName(names.join(u", "));
    colorAvatars();
}

void PlanAttendees::colorAvatars()
{
    const QColor accent = velto(this).accent;
    for (qsizetype i = 0; i < m_avatars.size(); ++i)
        m_avatars.at(i)->setColor(m_colors.value(i).value_or(accent));
}

void PlanAttendees::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colorAvatars();
}

} // namespace velto
