/*
 * Lays out and paints the pressable title of a room. The constructor creates one of two avatars
 * depending on isGroup and leaves the other pointer null, which later tells setSpec() which one to
 * fill. The widgets start empty, so setSpec() has to run before the title shows anything, and it
 * can run again whenever the header changes.
 */
#include "room_title.h"

#include "room_header.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/people/group_avatar.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kFriendAvatar = 34;
constexpr double kGroupAvatar = 38;
// Serves as the space between avatar and text and also as the corner radius in paintEvent(), so
// changing it alters both.
constexpr int kGap = 10;
constexpr int kPadding = 4;
constexpr double kCountOpacity = 0.7;
constexpr TextLook kNameLook{&AppTextTheme::titleMedium, &AppBarStyle::foreground, std::nullopt, QFont::ExtraBold};
constexpr TextLook kCountLook{&AppTextTheme::bodySmall, &VeltoColors::inkMuted};
} // namespace

RoomTitle::RoomTitle(bool isGroup, QWidget *parent)
    : Pressable(parent), m_name(new TextView({}, kNameLook)), m_count(new TextView({}, kCountLook))
{
    setObjectName(u"chat-title"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kGap);
    if (isGroup) {
        m_group = new GroupAvatar({}, {}, kGroupAvatar);
        row->addWidget(m_group);
    } else {
        m_avatar = new FriendAvatar({}, QColor(), kFriendAvatar);
        row->addWidget(m_avatar);
    }
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    // This stretch and the one after the count keep the lines vertically centred, also when the
    // count is hidden and the name stands alone.
    lines->addStretch(1);
    m_name->setElided(true);
    m_name->setToolTipOwner(this);
    lines->addWidget(m_name);
    m_count->setObjectName(u"chat-member-count"_s);
    lines->addWidget(m_count);
    lines->addStretch(1);
    row->addLayout(lines, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void RoomTitle::setSpec(const RoomHeaderSpec &spec)
{
    setAccessibleName(spec.title);
    m_name->setText(spec.title);
    m_name->setInkColor(spec.ink);
    if (m_avatar) {
        m_avatar->setName(spec.title);
        m_avatar->setColor(spec.otherColor);
    }
    if (m_group)
        m_group->setMembers(spec.memberNames, spec.memberColors);
    // Without a member count the line is hidden and emptied; a count of 3 reads "3명".
    m_count->setVisible(spec.memberCount.has_value());
    m_count->setText(spec.memberCount ? QString::number(*spec.memberCount) + u"명"_s : QString());
    // The count follows a custom ink at 0.7 opacity. Without one the override is passed as empty,
    // so an ink from an earlier spec does not linger.
    m_count->setInkColor(spec.ink ? std::optional(withOpacity(*spec.ink, kCountOpacity)) : std::nullopt);
}

void RoomTitle::paintEvent(QPaintEvent *)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kGap, kGap);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The state colour comes from the name's palette, so it goes with the ink the name is drawn
    // in.
    paintStates(painter, shape, m_name->palette().color(QPalette::WindowText));
}

} // namespace velto
