#include "chat_room_fixture.h"
#include "support/gui/render_file.h"
#include "support/gui/render_look.h"
#include "widgets/desktop/action_menu.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The "더보기" menu of a one-to-one room, whose button stands at the window's right edge: the menu
// opens inside the window, under the button and ending where it ends, in every look.
namespace velto {
namespace {

class ChatMoreMenu : public test::ChatRoomTest, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(ChatMoreMenu, OpensInsideTheWindowUnderItsButton)
{
    open(oneToOne(), GetParam().size, themeFor(GetParam()));
    tap(u"chat-more"_s);
    auto *menu = qobject_cast<ActionMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QWidget *more = find(u"chat-more"_s);
    const QRect button(more->mapToGlobal(QPoint()), more->size());
    EXPECT_TRUE(m_window->geometry().contains(menu->geometry()));
    EXPECT_EQ(menu->geometry().top(), button.bottom() + 1) << "under the button";
    // Qt keeps a menu on its screen too, which the test's wide window passes.
    if (menu->screen()->geometry().contains(button)) {
        EXPECT_EQ(menu->geometry().right(), button.right()) << "ending where the button ends";
    }

    // The window with the menu, a window of its own, drawn where it stands.
    QImage picture = m_window->grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(menu->geometry().topLeft() - m_window->geometry().topLeft(), menu->grab().toImage());
    painter.end();
    test::saveRender(picture, u"chat-room-more-menu"_s + GetParam().suffix());
    menu->close();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Looks, ChatMoreMenu, test::everyRenderLook());

} // namespace
} // namespace velto
