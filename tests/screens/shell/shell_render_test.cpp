#include "app_startup.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/data/data_providers.h"
#include "providers/look/look_providers.h"
#include "providers/shell/shell_providers.h"
#include "screens/shell/auth_gate.h"
#include "screens/shell/bottom_bar.h"
#include "screens/shell/bottom_item.h"
#include "screens/shell/home_shell.h"
#include "screens/shell/home_sidebar.h"
#include "screens/shell/sidebar_item.h"
#include "screens/shell/unread_badge.h"
#include "state/container.h"
#include "support/gui/animation_clock.h"
#include "support/gui/render_file.h"
#include "support/quiet_tours.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "velto_app.h"
#include "velto_views.h"
#include "widgets/page_top_bar.h"
#include "widgets/text_view.h"

#include <QImage>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The shell as the program shows it, rendered to a picture in the build folder for a person to
// look at.
class ShellRender : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    void showAt(QSize size)
    {
        views();
        m_window.resize(size);
        m_window.show();
        test::settleEvents();
    }

    [[nodiscard]] QImage render(QSize size, const QString &name)
    {
        showAt(size);
        // The calendar's colour pills come from the store: the render waits for them to be in.
        EXPECT_TRUE(test::settleUntil([this] { return views().container().read(themesProvider).hasValue(); }));
        const QImage picture = m_window.grab().toImage();
        test::saveRender(picture, name);
        return picture;
    }

    [[nodiscard]] HomeShell *shell()
    {
        const VeltoApp *app = views().app(0);
        return app == nullptr ? nullptr : app->gate()->homeShell();
    }

    // How many pixels in the widget's `area` differ clearly from its commonest colour.
    [[nodiscard]] int inkedPixels(const QImage &picture, const QWidget *widget, QRect area) const
    {
        const QRect inWindow(widget->mapTo(&m_window, area.topLeft()), area.size());
        std::map<QRgb, int> counts;
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            for (int x = inWindow.left(); x <= inWindow.right(); ++x)
                ++counts[picture.pixel(x, y)];
        }
        QRgb background = 0;
        int most = 0;
        for (const auto &[colour, count] : counts) {
            if (count > most) {
                most = count;
                background = colour;
            }
        }
        int inked = 0;
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAbs(qGray(pixel) - qGray(background)) > 60)
                    ++inked;
            }
        }
        return inked;
    }

    static void expectHangulIn(const QFont &font, const QString &text)
    {
        const QRawFont raw = QRawFont::fromFont(font);
        for (const QChar character : text) {
            if (character.script() == QChar::Script_Hangul) {
                EXPECT_TRUE(raw.supportsCharacter(character))
                    << raw.familyName().toStdString() << " lacks " << QString(character).toStdString();
            }
        }
    }

    test::TempAppData m_data;
    QWidget m_window;
    // The program's views over the start-up providers and `m_overrides`, made when first needed.
    VeltoViews &views()
    {
        if (m_views == nullptr) {
            std::vector<state::Override> overrides = startupOverrides(StartupSettings{});
            overrides.insert(overrides.end(), m_overrides.begin(), m_overrides.end());
            m_views = new VeltoViews(std::make_unique<state::Container>(std::move(overrides)), {&m_window}, &m_window);
        }
        return *m_views;
    }

    // The shell as it stands, without a tour over it.
    std::vector<state::Override> m_overrides{test::withoutAutomaticTours()};
    VeltoViews *m_views = nullptr;
};

TEST_F(ShellRender, WideWindowShowsTheSideBarInKorean)
{
    const QImage picture = render({1280, 720}, u"shell-1280x720"_s);
    ASSERT_NE(shell(), nullptr);
    const HomeSidebar *bar = shell()->sidebar();
    ASSERT_NE(bar, nullptr);
    for (const SidebarItem *item : bar->items()) {
        // The label, right of the glyph.
        const QRect label(48, 0, item->width() - 60, item->height());
        EXPECT_GT(inkedPixels(picture, item, label), 30) << item->tab().name().toStdString();
    }
    const auto *title = shell()->tabScreen()->findChild<TextView *>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"캘린더"_s);
    expectHangulIn(title->textFont(), title->text());
    EXPECT_GT(inkedPixels(picture, title, QRect(0, 0, 120, title->height())), 40);
}

TEST_F(ShellRender, NarrowWindowShowsTheBottomBarInKorean)
{
    const QImage picture = render({400, 800}, u"shell-400x800"_s);
    ASSERT_NE(shell(), nullptr);
    const BottomBar *bar = shell()->bottomBar();
    ASSERT_NE(bar, nullptr);
    for (const BottomItem *item : bar->items()) {
        // The label, under the glyph.
        const QRect label(0, item->height() / 2 + 6, item->width(), item->height() / 2 - 6);
        EXPECT_GT(inkedPixels(picture, item, label), 15) << item->tab().name().toStdString();
    }
    const auto *title = shell()->tabScreen()->findChild<TextView *>();
    ASSERT_NE(title, nullptr);
    expectHangulIn(title->textFont(), u"캘린더 친구 소셜 설정 캡처 등록"_s);

    // A tab with a notice: the most Korean text the shell shows without a backend.
    views().container().notifier(navTabRequestProvider).request(NavTab::friends);
    const QImage notice = render({400, 800}, u"shell-400x800-friends"_s);
    const QList<TextView *> texts = shell()->tabScreen()->findChildren<TextView *>();
    ASSERT_EQ(texts.size(), 3);
    const TextView *message = texts.back();
    expectHangulIn(message->textFont(), message->text());
    EXPECT_GT(inkedPixels(notice, message, message->rect()), 200);
}

TEST_F(ShellRender, ASwitchedLookIsDrawnAtOnce)
{
    showAt({1280, 720});
    // The blend of the old look into the new runs on the test's clock, whatever the machine's load.
    test::AnimationClock clock;
    state::Container &container = views().container();
    container.notifier(appearanceProvider).setChoice(VeltoThemeChoice::dusk);
    container.notifier(appearanceProvider).setMode(ThemeMode::dark);
    container.notifier(fontChoiceProvider).set(AppFont::gaegu);
    clock.advance(VeltoApp::themeFade + std::chrono::milliseconds(100));
    const QImage picture = render({1280, 720}, u"shell-1280x720-dusk-dark-gaegu"_s);
    const AppTheme dark = AppTheme::dark(VeltoThemeChoice::dusk, AppFont::gaegu);
    const HomeSidebar *bar = shell()->sidebar();
    EXPECT_EQ(QColor(picture.pixel(bar->mapTo(&m_window, QPoint(4, bar->height() - 4)))), dark.colorScheme.surface);
    const QWidget *screen = shell()->tabScreen();
    EXPECT_EQ(QColor(picture.pixel(screen->mapTo(&m_window, QPoint(screen->width() / 2, screen->height() / 2)))),
              dark.scaffoldBackground);
    const auto *title = screen->findChild<TextView *>();
    EXPECT_EQ(title->textFont().family(), u"Gaegu"_s);
    expectHangulIn(title->textFont(), title->text());
}

TEST_F(ShellRender, TheBadgeAndTheRaisedCaptureDiscAreDrawnWhole)
{
    m_overrides.push_back(state::overrideWith(unreadTotalProvider, [](state::Ref &) { return 120; }));
    showAt({400, 800});
    views().container().notifier(navTabRequestProvider).request(NavTab::capture);
    const QImage narrow = render({400, 800}, u"shell-400x800-capture-unread"_s);
    const BottomBar *bottom = shell()->bottomBar();
    const UnreadBadge *badge = bottom->items()[2]->badge();
    ASSERT_TRUE(badge->isVisible());
    EXPECT_GT(inkedPixels(narrow, badge, badge->rect()), 20) << "99+ on its pill";

    views().container().notifier(sidebarCollapsedProvider).toggle();
    const QImage collapsed = render({1280, 720}, u"shell-1280x720-collapsed-unread"_s);
    const SidebarItem *social = shell()->sidebar()->items()[2];
    EXPECT_TRUE(social->badge()->isVisible());
    EXPECT_GT(inkedPixels(collapsed, social->badge(), social->badge()->rect()), 20);
}

} // namespace
} // namespace velto
