/*
 * Stacks the logo, two lines of text and, if the user can invite, a button in one centred column.
 * Whether the button exists is settled in the constructor, so a change of canInvite needs a new
 * widget. A click is passed on as inviteRequested, and the listener does the sending.
 */
#include "empty_friends.h"

#include "widgets/buttons/stadium_button.h"
#include "widgets/logo_mark.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
constexpr double kRadius = 20;
constexpr TextLook kTitleLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kLineLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
} // namespace

EmptyFriends::EmptyFriends(bool canInvite, QWidget *parent) : Panel({.radius = kRadius}, parent)
{
    setObjectName(u"friends-empty"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 28, 20, 28);
    column->setSpacing(8);
    column->addWidget(new LogoMark(40), 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(new TextView(u"아직 친구가 없어요"_s, kTitleLook), 0, Qt::AlignHCenter);
    column->addWidget(new TextView(u"친구 코드를 보내서 하루를 겹쳐 봐요"_s, kLineLook), 0, Qt::AlignHCenter);
    // Without canInvite the button is not built at all, rather than hidden or disabled, so a
    // lookup of "empty-invite" finds nothing then.
    if (canInvite) {
        auto *invite = new StadiumButton(
            u"초대 링크 보내기"_s,
            {.fill = &VeltoColors::accent, .ink = ThemeColor(&AppColorScheme::onSecondary), .icon = Icon::share});
        invite->setObjectName(u"empty-invite"_s);
        invite->setMinimumHeight(44);
        connect(invite, &QAbstractButton::clicked, this, &EmptyFriends::inviteRequested);
        column->addSpacing(8);
        column->addWidget(invite, 0, Qt::AlignHCenter);
    }
}

} // namespace velto
