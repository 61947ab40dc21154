/*
 * Runs the message menu from the right click to its effect. The tests open a room through
 * openWith, right-click a bubble or use the title's menu, tap entries and dialog buttons by name,
 * and then read what the chat and safety objects recorded, the message shown to the user, or
 * whether the room closed. What a test needs beyond that, such as group members, is set before the
 * room opens.
 */
#include "chat_room_fixture.h"
#include "widgets/text_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The menu of a message in the room: what it offers, copying, the notice, deleting, reporting and
// blocking.
namespace velto {
namespace {

using test::at;

class MessageMenu : public test::ChatRoomTest
{
protected:
    // The pinned id is set before the room opens, so the event card is the notice from the start.
    // The other three messages are one of mine, one of ben's and a deleted one of ben's.
    void openWith(const ChatRoomRequest &room)
    {
        chat->pinnedId = u"pinned"_s;
        open(room);
        ChatMessage gone = text(u"gone"_s, u"ben"_s, at(2026, 3, 7, 9, 3));
        gone.deleted = true;
        deliver(
            {text(u"mine"_s, u"me"_s, at(2026, 3, 7, 9)), text(u"theirs"_s, u"ben"_s, at(2026, 3, 7, 9, 1)),
             ChatMessage{
                 .id = u"pinned"_s,
                 .senderId = u"ben"_s,
                 .createdAt = at(2026, 3, 7, 9, 2),
                 .kind = MessageKind::eventCard,
                 .card = EventCard{.title = u"회의"_s, .start = at(2026, 3, 9, 9, 5), .end = at(2026, 3, 9, 10, 30)}},
             gone});
    }

    // Looks for the entries in a fixed order, so the lists a test expects must be written in this
    // order, wherever the entries stand on screen.
    [[nodiscard]] QStringList menuKeys() const
    {
        QStringList shown;
        for (const QString &key :
             {u"menu-copy"_s, u"menu-unread"_s, u"menu-pin"_s, u"menu-delete"_s, u"menu-report"_s, u"menu-block"_s}) {
            if (has(key))
                shown.append(key);
        }
        return shown;
    }
};

TEST_F(MessageMenu, OffersWhatFitsTheMessage)
{
    openWith(oneToOne());
    struct Case {
        QString bubble;
        QStringList keys;
        QString pinLabel;
    };
    // My message can be asked about its unread people and deleted; ben's can be reported and
    // blocked instead. The pinned card has the same entries as ben's text, but its pin entry reads
    // as taking the notice down.
    const Case cases[] = {
        {u"bubble-mine"_s, {u"menu-copy"_s, u"menu-unread"_s, u"menu-pin"_s, u"menu-delete"_s}, u"공지"_s},
        {u"bubble-theirs"_s, {u"menu-copy"_s, u"menu-pin"_s, u"menu-report"_s, u"menu-block"_s}, u"공지"_s},
        {u"event-card-pinned"_s, {u"menu-copy"_s, u"menu-pin"_s, u"menu-report"_s, u"menu-block"_s}, u"공지 해제"_s},
    };
    for (const Case &c : cases) {
        rightClick(c.bubble);
        EXPECT_EQ(menuKeys(), c.keys) << c.bubble.toStdString();
        const auto labels = find(u"menu-pin"_s)->findChildren<TextView *>();
        // Guards the first() below, which must not be called on an empty list.
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.first()->text(), c.pinLabel);
        // The menu has to be gone before the next case, or its entries would be counted there too.
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(has(u"message-menu"_s));
    }
    rightClick(u"bubble-gone"_s);
    EXPECT_FALSE(has(u"message-menu"_s)) << "a deleted message has no menu";
}

TEST_F(MessageMenu, CopiesTheCardsTextInTwentyFourHourTime)
{
    openWith(oneToOne());
    rightClick(u"event-card-pinned"_s);
    tap(u"menu-copy"_s);
    // The card starts at 9:05, and the copied text pads the hour to 09:05 and carries no 오전 or 오후.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"회의 · 3월 9일 09:05–10:30"_s);
    EXPECT_EQ(m_messages->currentText(), u"복사했어요"_s);
}

TEST_F(MessageMenu, PinsUnpinsAndTheNoticeOpensFromTheBanner)
{
    openWith(oneToOne());
    ASSERT_TRUE(has(u"pinned-banner"_s));
    rightClick(u"bubble-theirs"_s);
    tap(u"menu-pin"_s);
    rightClick(u"event-card-pinned"_s);
    tap(u"menu-pin"_s);
    // One entry does both jobs: on ben's text it pins by id, on the card it unpins, recorded as
    // nullopt. The card still offers unpinning after the other pin, so the recorded calls do not
    // move the notice in this room. The extra parentheses keep the macro from splitting the list
    // at its comma.
    EXPECT_EQ(chat->pins, (QList<std::optional<QString>>{u"theirs"_s, std::nullopt}));

    tap(u"pinned-banner"_s);
    ASSERT_TRUE(has(u"notice-dialog"_s));
    tap(u"notice-unpin"_s);
    // The banner is still there to tap after the unpin above, and unpinning from its dialog adds a
    // third call.
    EXPECT_EQ(chat->pins.size(), 3);
    EXPECT_FALSE(chat->pins.last().has_value());
}

TEST_F(MessageMenu, DeletesMyMessageOnlyAfterTheQuestion)
{
    openWith(oneToOne());
    rightClick(u"bubble-mine"_s);
    tap(u"menu-delete"_s);
    ASSERT_TRUE(has(u"confirm-delete-message"_s));
    // Choosing the entry merely asks; nothing may be recorded until the question is confirmed.
    EXPECT_TRUE(chat->deletedMessages.isEmpty());
    tap(u"confirm-delete-message"_s);
    EXPECT_EQ(chat->deletedMessages, QStringList{u"mine"_s});
}

TEST_F(MessageMenu, TheUnreadPeopleAreThoseBehindMyMessage)
{
    openWith(oneToOne());
    rightClick(u"bubble-mine"_s);
    tap(u"menu-unread"_s);
    ASSERT_TRUE(has(u"unread-dialog"_s));
    EXPECT_TRUE(has(u"unread-person-ben"_s)) << "never read";
    tap(u"unread-close"_s);
    EXPECT_FALSE(has(u"unread-dialog"_s));
}

TEST_F(MessageMenu, ReportingWithABlockClosesAOneToOneRoomAndRefreshesWhatABlockChanges)
{
    openWith(oneToOne());
    // Held until the test ends, so that the list of blocked users has a listener while the block
    // goes through.
    const state::Subscription blocked =
        container().listen(blockedUsersProvider, [](const state::AsyncValue<QList<BlockedUser>> &) {});
    settle();
    // Counted after the first load has settled, so that load cannot pass for the refresh expected
    // below.
    const int fetchesBefore = safety->blockFetches;
    rightClick(u"bubble-theirs"_s);
    tap(u"menu-report"_s);
    tap(u"report-reason-abuse"_s);
    tap(u"report-also-block"_s);
    tap(u"report-submit"_s);
    ASSERT_EQ(safety->reports.size(), 1);
    // A report from a message's menu carries the message id, with aboutMessage telling it from a
    // person's id.
    EXPECT_EQ(safety->reports[0].about, u"theirs"_s);
    EXPECT_TRUE(safety->reports[0].aboutMessage);
    EXPECT_TRUE(safety->reports[0].alsoBlock);
    EXPECT_EQ(safety->reports[0].reason, ReportReason::abuse);
    EXPECT_TRUE(closed()) << "the room closed";
    EXPECT_GT(safety->blockFetches, fetchesBefore);
}

TEST_F(MessageMenu, ReportingWithABlockKeepsAGroupRoomOpen)
{
    chat->members = {GroupMember{.userId = u"me"_s, .isMe = true},
                     GroupMember{.userId = u"ben"_s, .nickname = u"벤"_s}};
    openWith(group());
    rightClick(u"bubble-theirs"_s);
    tap(u"menu-report"_s);
    tap(u"report-reason-spam"_s);
    tap(u"report-also-block"_s);
    tap(u"report-submit"_s);
    ASSERT_EQ(safety->reports.size(), 1);
    // The same steps close a one-to-one room; a group has other people in it and stays.
    EXPECT_FALSE(closed());
}

TEST_F(MessageMenu, BlockingTheSenderClosesAOneToOneRoom)
{
    openWith(oneToOne());
    rightClick(u"bubble-theirs"_s);
    tap(u"menu-block"_s);
    ASSERT_TRUE(has(u"block-dialog"_s));
    tap(u"block-confirm"_s);
    // The block goes to the sender's user id, not to the id of the message that was clicked.
    EXPECT_EQ(safety->blockCalls, QStringList{u"ben"_s});
    EXPECT_EQ(m_messages->currentText(), u"차단했어요"_s);
    EXPECT_TRUE(closed());
}

TEST_F(MessageMenu, TheMoreMenuReportsThePersonUnderTheRoomsTitle)
{
    openWith(oneToOne());
    tap(u"chat-more"_s);
    auto *report = m_window->findChild<QAction *>(u"chat-more-report"_s);
    ASSERT_NE(report, nullptr);
    // There may be no active popup, hence the check. The action can be triggered with its menu
    // closed.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    report->trigger();
    settle();
    tap(u"report-reason-spam"_s);
    tap(u"report-submit"_s);
    ASSERT_EQ(safety->reports.size(), 1);
    // Here the subject is ben's user id, because the report concerns the person and no message.
    EXPECT_EQ(safety->reports[0].about, u"ben"_s);
    EXPECT_FALSE(safety->reports[0].aboutMessage);
    EXPECT_FALSE(closed()) << "no block, the room stays";
}

} // namespace
} // namespace velto
