/*
 * Lays out one pressable row for a friend: avatar, elided nickname and, if a pill text is given, a
 * rounded panel with it. All of it is built once in the constructor, so a changed friend or pill
 * needs a new row.
 */
#include "friend_talk_row.h"

#include "widgets/panel.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr TextLook kNameLook{&AppTextTheme::bodyLarge, &AppColorScheme::onSurface, 15.5, QFont::Bold};
constexpr TextLook kPillLook{&AppTextTheme::labelLarge, &VeltoColors::accent, std::nullopt, QFont::ExtraBold};
} // namespace

FriendTalkRow::FriendTalkRow(const Friendship &relation, int avatarSize, const std::optional<QString> &pill,
                             QWidget *parent)
    : PressableArea(parent)
{
    // The placeholder serves the shown text and the accessible name; the avatar below still gets
    // the raw nickname, even an empty one.
    const QString name = relation.nickname.isEmpty() ? u"이름 없음"_s : relation.nickname;
    setAccessibleName(pill ? u"%1 · %2"_s.arg(name, *pill) : name);
    auto *nickname = new TextView(name, kNameLook);
    nickname->setElided(true);
    nickname->setToolTipOwner(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(14);
    row->addWidget(new FriendAvatar(relation.nickname, friendColorOf(relation), avatarSize));
    row->addWidget(nickname, 1);
    if (pill) {
        auto *box = new Panel({.fill = &VeltoColors::accentSoft, .radius = 16});
        auto *inside = new QHBoxLayout(box);
        inside->setContentsMargins(14, 8, 14, 8);
        inside->addWidget(new TextView(*pill, kPillLook));
        row->addWidget(box);
    }
}

} // namespace velto
