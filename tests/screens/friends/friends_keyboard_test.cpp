/*
 * Sends keys to whichever widget holds the focus and checks where the focus goes and what the keys
 * set off. Each test sets its scripted relations first and then calls openActive(), which waits
 * for the window to become active, because QApplication::focusWidget() is null as long as no
 * window of the program is.
 */
#include "friends_screen_fixture.h"
#include "support/gui/keyboard_walk.h"
#include "widgets/frame/modal_layer.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The friends tab's sheet and questions as the keyboard meets them.
class FriendsKeyboard : public test::FriendsScreenTest
{
protected:
    // Looks up the focus again for every character, so the text follows the focus if it moves. The
    // events carry the character as text with no real key code, so a # needs no keyboard layout.
    void typeKeys(const QString &text)
    {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        settle();
    }

    void openActive()
    {
        open();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // With no focus at all the cast gives null, so this is also false when the focus got lost.
    static bool onAFrame() { return qobject_cast<ModalLayer *>(QApplication::focusWidget()) != nullptr; }
};

TEST_F(FriendsKeyboard, TheFriendSheetOpensOnItsFrameShowsEveryStopAndStillClosesWithEscapeAfterAHexCode)
{
    service->relations = {test::relation(u"ben"_s)};
    openActive();
    tap(u"friend-row-fben"_s);
    ASSERT_TRUE(has(u"friend-sheet"_s));
    EXPECT_TRUE(onAFrame());
    for (QWidget *stop : test::tabRound()) {
        // Names the stop in a failure message, as the loop's checks alone would not tell which one
        // failed.
        SCOPED_TRACE(test::keyOf(stop).toStdString() + " " + stop->metaObject()->className());
        EXPECT_TRUE(test::isControl(stop));
        EXPECT_GE(test::focusContrast(m_window.get(), stop), test::plainFocusContrast);
    }

    find<QLineEdit>(u"friend-hex-input"_s)->setFocus(Qt::TabFocusReason);
    typeKeys(u"#abc"_s);
    test::pressKey(Qt::Key_Return);
    EXPECT_TRUE(find<QLineEdit>(u"friend-hex-input"_s)->text().isEmpty()) << "applied";
    EXPECT_TRUE(onAFrame()) << "the field let go of the focus to the sheet, not to nothing";
    test::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(has(u"friend-sheet"_s));
}

TEST_F(FriendsKeyboard, EnterEndsTheFriendshipTheQuestionAsksAbout)
{
    service->relations = {test::relation(u"ben"_s)};
    openActive();
    tap(u"friends-edit"_s);
    tap(u"remove-fben"_s);
    ASSERT_TRUE(has(u"confirm-remove"_s));
    test::pressKey(Qt::Key_Return);
    // Removal goes by the relation's id, fben, and not by the friend's own id, ben.
    EXPECT_EQ(service->removals, QStringList{u"fben"_s});
}

TEST_F(FriendsKeyboard, TheCodeFieldKeepsTheKeyboardThroughItsRequest)
{
    openActive();
    find(u"friend-code-input"_s)->setFocus(Qt::TabFocusReason);
    typeKeys(u"AB12"_s);
    test::pressKey(Qt::Key_Return);
    settle();
    // The field holds only AB12; the prefix is put back for the request.
    EXPECT_EQ(service->codesRequested, QStringList{u"TOVAK-AB12"_s});
    EXPECT_EQ(test::focusedKey(), u"friend-code-input"_s) << "typing the next code goes on in the field";
}

} // namespace
} // namespace velto
