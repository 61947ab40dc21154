#include "group_sheet_fixture.h"
#include "support/gui/render_look.h"
#include "widgets/feedback/message_bubble.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A message the group info sheet gives, "1명을 초대했어요", in front of the sheet it speaks for:
// the sheet stands above it, so that every row of the sheet stays in reach.
namespace velto {
namespace {

class GroupInfoMessage : public test::GroupSheetTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void SetUp() override { start(GetParam().size, themeFor(GetParam())); }

    // Invites one friend into a room of two members from the info sheet, which stays open; gives
    // where the sheet's last row stood before.
    QRect inviteOne()
    {
        befriend(3);
        roomOf(2);
        m_left.emplace(info());
        const QRect leave = inWindow(find(u"group-leave"_s));
        tap(u"group-invite"_s);
        tap(u"group-pick-f3"_s);
        tap(header()->pill());
        EXPECT_EQ(messageText(), u"1명을 초대했어요"_s);
        EXPECT_TRUE(has(u"group-info-sheet"_s));
        return leave;
    }

    [[nodiscard]] QRect inWindow(const QWidget *widget) const
    {
        return {widget->mapTo(m_window.get(), QPoint()), widget->size()};
    }

    std::optional<test::Awaited<bool>> m_left;
};

TEST_P(GroupInfoMessage, TheMessageCoversNoRowOfTheSheetItSpeaksFor)
{
    const QRect leaveBefore = inviteOne();
    const QRect message = m_messages->bubble()->geometry();
    for (const QString &row : {u"group-invite"_s, u"group-rename"_s, u"group-leave"_s})
        EXPECT_FALSE(inWindow(find(row)).intersects(message))
            << row.toStdString() << " " << inWindow(find(row)).y() << "+" << inWindow(find(row)).height() << " msg "
            << message.y() << " bubble visible " << m_messages->bubble()->isVisible();
    render(u"group-info-invited"_s + GetParam().suffix());

    // Once the message has gone the sheet stands where it stood before.
    advance(MessageBar::defaultDuration);
    ASSERT_TRUE(messageText().isEmpty());
    EXPECT_EQ(inWindow(find(u"group-leave"_s)), leaveBefore);
}

INSTANTIATE_TEST_SUITE_P(Looks, GroupInfoMessage, test::everyRenderLook());

} // namespace
} // namespace velto
