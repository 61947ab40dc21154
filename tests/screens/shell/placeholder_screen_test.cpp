#include "screens/placeholder/placeholder_screen.h"
#include "screens/shell/tab_screens.h"
#include "state/state.h"
#include "support/temp_app_data.h"
#include "widgets/icons/icon_view.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

[[nodiscard]] QStringList texts(const QWidget &screen)
{
    QStringList found;
    for (const TextView *text : screen.findChildren<TextView *>())
        found.append(text->text());
    return found;
}

TEST(PlaceholderScreenTest, EachNoticeShowsItsTitleIconHeadingAndTwoLineMessage)
{
    struct Case {
        PlaceholderNotice notice;
        QString title;
        QString message;
        Icon icon;
    };
    const Case cases[] = {
        {PlaceholderNotice::friends(), u"친구"_s,
         u"로그인하면 친구 코드로 친구를 추가하고\n친구의 일정을 함께 볼 수 있어요."_s, Icon::people},
        {PlaceholderNotice::capture(), u"캡처 등록"_s, u"로그인하면 메신저 대화 캡처로\n일정을 등록할 수 있어요."_s,
         Icon::addPhoto},
        {PlaceholderNotice::social(), u"소셜"_s, u"로그인하면 친구와 대화하며\n일정을 바로 공유할 수 있어요."_s,
         Icon::chatBubble},
    };
    for (const Case &c : cases) {
        const PlaceholderScreen screen(c.notice);
        EXPECT_EQ(texts(screen), (QStringList{c.title, u"준비 중이에요"_s, c.message}));
        const auto *icon = screen.findChild<IconView *>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->icon(), c.icon);
        EXPECT_EQ(icon->size(), QSize(56, 56));
        EXPECT_EQ(screen.findChild<PageTopBar *>()->title(), c.title);
    }
}

TEST(TabScreens, EachTabGetsItsPageNamedAfterIt)
{
    // Local-only: nobody can sign in, so the friends tab tells what signing in would bring.
    const test::TempAppData data;
    state::Container container;
    for (const NavTab tab : NavTab::values()) {
        const std::unique_ptr<QWidget> screen(createTabScreen(tab, container));
        const auto *bar = screen->findChild<PageTopBar *>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->title(), tab.label());
        const bool notice = tab == NavTab::friends || tab == NavTab::capture || tab == NavTab::social;
        const bool shown = qobject_cast<PlaceholderScreen *>(screen.get()) != nullptr ||
                           screen->findChild<PlaceholderScreen *>() != nullptr;
        EXPECT_EQ(shown, notice) << tab.name().toStdString();
    }
}

} // namespace
} // namespace velto
