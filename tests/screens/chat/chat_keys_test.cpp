/*
 * Checks that the keyboard and a screen reader get the same from a chat room as the pointer does.
 * The tests start from openRoom, put the focus on a message, and send keys to whichever widget
 * holds the focus at that moment. The key helpers let the room settle before they return, so the
 * next check sees the finished state. Menus are compared by the names of their entries, and a menu
 * has to be closed again before the next way of opening it is tried.
 */
#include "chat_room_fixture.h"
#include "screens/chat/input/chat_input_bar.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/gestures/reveal_swipe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The room from the keyboard: which messages Tab stops at and in which order, the menu keys, Enter
// and what a screen reader is told of each message.
namespace velto {
namespace {

using test::at;

class ChatKeys : public test::ChatRoomTest
{
protected:
    // A 1:1 room with a message of mine, one of ben's, ben's event card and a deleted message.
    void openRoom()
    {
        open(oneToOne());
        // By its time gone belongs between mine at 9:00 and theirs at 15:05, though it is handed
        // over last.
        ChatMessage gone = text(u"gone"_s, u"ben"_s, at(2026, 3, 7, 9, 3));
        gone.deleted = true;
        // The times fall on both sides of noon, so the spoken descriptions cover 오전 as well as 오후.
        deliver(
            {text(u"mine"_s, u"me"_s, at(2026, 3, 7, 9), u"좋아"_s),
             text(u"theirs"_s, u"ben"_s, at(2026, 3, 7, 15, 5), u"주말에 산책 갈래?"_s),
             ChatMessage{
                 .id = u"card"_s,
                 .senderId = u"ben"_s,
                 .createdAt = at(2026, 3, 7, 15, 6),
                 .kind = MessageKind::eventCard,
                 .card = EventCard{.title = u"회의"_s, .start = at(2026, 3, 9, 9, 5), .end = at(2026, 3, 9, 10, 30)}},
             gone});
    }

    [[nodiscard]] RevealSwipe *message(const QString &id) const { return find<RevealSwipe>(u"swipe-"_s + id); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The target is looked up at each press, so a key sent after the focus has moved reaches
        // the new widget. Some widget must hold the focus beforehand.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        settle();
    }

    // The menu key, which the platform hands the focused widget as a context-menu event.
    void pressMenuKey()
    {
        QWidget *focused = QApplication::focusWidget();
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(focused, nullptr);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), focused->mapToGlobal(QPoint()));
        QApplication::sendEvent(focused, &event);
        settle();
    }

    // The names come back in the fixed order of this list, not in the order on screen, so two
    // results are equal when the same entries are present.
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

    void closeMenu()
    {
        press(Qt::Key_Escape);
        ASSERT_FALSE(has(u"message-menu"_s));
    }
};

TEST_F(ChatKeys, TabStopsAtEveryMessageWithAMenuInTheOrderShown)
{
    openRoom();
    EXPECT_EQ(message(u"gone"_s)->focusPolicy(), Qt::NoFocus) << "a deleted message has no menu";
    message(u"mine"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(showsFocusRing(*message(u"mine"_s))) << "my own message is a stop, ringed";

    // The card gives two stops, the message itself and its card-add button. The attach button
    // after them shows that Tab leaves the messages for the composer.
    const QList<QWidget *> forward{message(u"theirs"_s), message(u"card"_s), find(u"card-add"_s),
                                   m_screen->composer()->findChild<QWidget *>(u"chat-attach"_s)};
    for (QWidget *expected : forward) {
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    // The focus stands on the last of the four entries, so the walk back starts at index 2 and
    // runs down to 0. The index is signed, which lets it reach -1 and end the loop.
    for (qsizetype back = forward.size() - 2; back >= 0; --back) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), forward.at(back)) << forward.at(back)->objectName().toStdString();
    }
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), message(u"mine"_s));
}

TEST_F(ChatKeys, TheMenuKeyAndShiftF10OpenTheMenuThePointerOpens)
{
    openRoom();
    for (const QString &id : {u"mine"_s, u"theirs"_s, u"card"_s}) {
        const QString bubble = id == u"card"_s ? u"event-card-card"_s : u"bubble-"_s + id;
        rightClick(bubble);
        const QStringList byPointer = menuKeys();
        // Without this, a menu that never opened would give two empty lists, and the comparisons
        // below would pass.
        ASSERT_FALSE(byPointer.isEmpty()) << id.toStdString();
        closeMenu();

        message(id)->setFocus(Qt::TabFocusReason);
        pressMenuKey();
        EXPECT_EQ(menuKeys(), byPointer) << id.toStdString() << ": the menu key";
        closeMenu();
        EXPECT_EQ(QApplication::focusWidget(), message(id)) << "the keyboard's place comes back";

        // This press relies on the focus having come back to the message, since press sends to the
        // focused widget.
        press(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(menuKeys(), byPointer) << id.toStdString() << ": Shift+F10";
        closeMenu();
    }

    // What the menu does from the keyboard is what it does from the pointer.
    message(u"mine"_s)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F10, Qt::ShiftModifier);
    tap(u"menu-delete"_s);
    tap(u"confirm-delete-message"_s);
    EXPECT_EQ(chat->deletedMessages, QStringList{u"mine"_s});
}

TEST_F(ChatKeys, EnterClosesTheReactionButtonsAsATapOnTheRowDoesAndElseDoesNothing)
{
    openRoom();
    RevealSwipe *theirs = message(u"theirs"_s);
    theirs->setFocus(Qt::TabFocusReason);
    // Key_Enter with the keypad modifier is the number pad's key; the main one, Key_Return, is
    // tried further down.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(has(u"message-menu"_s));
    EXPECT_FALSE(theirs->isOpen());

    press(Qt::Key_Right);
    ASSERT_TRUE(theirs->isOpen());
    press(Qt::Key_Left);
    ASSERT_EQ(QApplication::focusWidget(), theirs) << "Left from the first button closes";
    press(Qt::Key_Right);
    // Right moved the focus onto a button in the strip. It goes back to the row here, so that
    // Return reaches the row and does not press that button.
    theirs->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(theirs->isOpen());
    press(Qt::Key_Return);
    EXPECT_FALSE(theirs->isOpen());
    EXPECT_TRUE(chat->reacted.isEmpty());
}

TEST_F(ChatKeys, AScreenReaderHearsTheSenderTheTextAndTheTime)
{
    openRoom();
    struct Case {
        QString id;
        QString name;
        QString description;
    };
    // Ben's messages mention the right arrow for reacting and mine do not, while mine adds how
    // many have not read it. The deleted message keeps its time but loses both hints. The card's
    // own times stay in 24 hours even though the message's time reads 오후 3:06.
    const Case cases[] = {
        {u"mine"_s, u"나, 좋아"_s, u"오전 9:00. 안 읽은 사람 1명. 메뉴 키나 Shift+F10으로 메뉴를 열어요"_s},
        {u"theirs"_s, u"벤, 주말에 산책 갈래?"_s,
         u"오후 3:05. 메뉴 키나 Shift+F10으로 메뉴를 열어요. 오른쪽 화살표로 반응을 남겨요"_s},
        {u"card"_s, u"벤, 회의 · 3월 9일 09:05–10:30"_s,
         u"오후 3:06. 메뉴 키나 Shift+F10으로 메뉴를 열어요. 오른쪽 화살표로 반응을 남겨요"_s},
        {u"gone"_s, u"벤, 삭제된 메시지"_s, u"오전 9:03"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(message(c.id)->accessibleName(), c.name) << c.id.toStdString();
        EXPECT_EQ(message(c.id)->accessibleDescription(), c.description) << c.id.toStdString();
    }
}

} // namespace
} // namespace velto
