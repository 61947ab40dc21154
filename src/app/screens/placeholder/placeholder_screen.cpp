/*
 * Supplies the wording of three notices and lays out one of them as a centred column. The notice's
 * title goes to Page, while the body carries the icon, the heading common to all notices and the
 * message.
 */
#include "placeholder_screen.h"

#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

PlaceholderNotice PlaceholderNotice::friends()
{
    // Designated initialisers have to keep the order of the struct's fields. The line break in the
    // message makes its two parts.
    return {.title = u"친구"_s,
            .message = u"로그인하면 친구 코드로 친구를 추가하고\n친구의 일정을 함께 볼 수 있어요."_s,
            .icon = Icon::people};
}

PlaceholderNotice PlaceholderNotice::capture()
{
    return {.title = u"캡처 등록"_s,
            .message = u"로그인하면 메신저 대화 캡처로\n일정을 등록할 수 있어요."_s,
            .icon = Icon::addPhoto};
}

PlaceholderNotice PlaceholderNotice::social()
{
    return {.title = u"소셜"_s,
            .message = u"로그인하면 친구와 대화하며\n일정을 바로 공유할 수 있어요."_s,
            .icon = Icon::chatBubble};
}

PlaceholderScreen::PlaceholderScreen(const PlaceholderNotice &notice, QWidget *parent) : Page(notice.title, parent)
{
    auto *icon = new IconView(notice.icon, 56, &AppColorScheme::secondary);
    auto *title = new TextView(heading, textLooks::noticeHeading);
    auto *message = new TextView(notice.message, textLooks::noticeMessage);
    title->setAlignment(Qt::AlignCenter);
    // Centres the lines within the view; the layout below only centres the view itself, which
    // would leave the shorter line at the left.
    message->setAlignment(Qt::AlignCenter);

    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // This stretch and the equal one at the end share the spare height and hold the column in the
    // middle.
    page->addStretch(1);
    page->addWidget(icon, 0, Qt::AlignHCenter);
    page->addSpacing(16);
    page->addWidget(title, 0, Qt::AlignHCenter);
    page->addSpacing(8);
    page->addWidget(message, 0, Qt::AlignHCenter);
    page->addStretch(1);
}

} // namespace velto
