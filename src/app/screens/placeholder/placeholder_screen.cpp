#include "placeholder_screen.h"

#include "widgets/icons/icon_view.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

namespace velto {

PlaceholderNotice PlaceholderNotice::friends()
{
    return {.title = QStringLiteral("친구"),
            .message = QStringLiteral("로그인하면 친구 코드로 친구를 추가하고\n친구의 일정을 함께 볼 수 있어요."),
            .icon = Icon::people};
}

PlaceholderNotice PlaceholderNotice::capture()
{
    return {.title = QStringLiteral("캡처 등록"),
            .message = QStringLiteral("로그인하면 메신저 대화 캡처로\n일정을 등록할 수 있어요."),
            .icon = Icon::addPhoto};
}

PlaceholderNotice PlaceholderNotice::social()
{
    return {.title = QStringLiteral("소셜"),
            .message = QStringLiteral("로그인하면 친구와 대화하며\n일정을 바로 공유할 수 있어요."),
            .icon = Icon::chatBubble};
}

PlaceholderScreen::PlaceholderScreen(const PlaceholderNotice &notice, QWidget *parent) : Page(notice.title, parent)
{
    auto *icon = new IconView(notice.icon, 56, &AppColorScheme::secondary);
    auto *title = new TextView(heading, textLooks::noticeHeading);
    auto *message = new TextView(notice.message, textLooks::noticeMessage);
    title->setAlignment(Qt::AlignCenter);
    message->setAlignment(Qt::AlignCenter);

    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addStretch(1);
    page->addWidget(icon, 0, Qt::AlignHCenter);
    page->addSpacing(16);
    page->addWidget(title, 0, Qt::AlignHCenter);
    page->addSpacing(8);
    page->addWidget(message, 0, Qt::AlignHCenter);
    page->addStretch(1);
}

} // namespace velto
