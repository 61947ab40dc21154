/*
 * Works the poll sheet through its widgets, with keys, taps, drags and input method events, and
 * checks the draft it finally gives back. Each test opens the sheet on a page 400 wide and 800
 * high and holds the awaited result: it has not ended while the sheet is open, ends empty when the
 * sheet is closed without posting, and ends with a PollDraft when it is posted. Fields are looked
 * up by keys that carry their place in the list, so a lookup after a move or removal finds
 * whichever card stands there now.
 */
#include "screens/chat/polls/poll_sheet.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/typing.h"
#include "widgets/frame/page.h"
#include "widgets/text_view.h"

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class PollSheetTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeContainer({});
        show(m_page, {400, 800});
    }

    // Settles before returning, so the fields are there to be found. The caller keeps the result
    // to see whether and how the sheet ended.
    [[nodiscard]] test::Awaited<PollDraft> open()
    {
        test::Awaited<PollDraft> posted(showPollSheet(m_page));
        settle();
        return posted;
    }

    // Looks the field up afresh on each call. Keep the returned pointer instead when the same card
    // must be followed through a move.
    [[nodiscard]] QLineEdit *option(int position) const { return find<QLineEdit>(u"poll-option-%1"_s.arg(position)); }
    [[nodiscard]] QPlainTextEdit *question() const { return find<QPlainTextEdit>(u"poll-question"_s); }
    [[nodiscard]] QAbstractButton *submit() const { return find<QAbstractButton>(u"poll-submit"_s); }

    // Adds to what the field already holds, so a test that wants to replace the text clears the
    // field first.
    void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        test::typeText(field, text);
        settle();
    }
    // The key goes to whatever has the focus, as from a real keyboard, so the focus must be inside
    // the sheet or its dialog.
    void escape()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
    }

    Page *m_page = new Page;
};

TEST_F(PollSheetTest, AFreshSheetCannotPostAndClosesWithoutAsking)
{
    const test::Awaited<PollDraft> posted = open();
    EXPECT_FALSE(submit()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), question()) << "typing starts at the question";
    EXPECT_EQ(find<TextView>(u"poll-option-count"_s)->text(), u"2/6"_s);
    // Blanks alone do not count as content, so the Escape below closes the sheet without asking.
    type(question(), u"   "_s);
    escape();
    EXPECT_FALSE(has(u"poll-discard-dialog"_s));
    ASSERT_TRUE(posted.hasEnded());
    EXPECT_FALSE(posted.value().has_value());
}

TEST_F(PollSheetTest, TheHeadersButtonsKeepTheSheetsSidesAsTheCardsUnderThemDo)
{
    const test::Awaited<PollDraft> posted = open();
    const QWidget *sheet = find<QWidget>(u"poll-sheet"_s)->parentWidget();
    // The pill, the cards and the cancel button may have different parents, so their own
    // geometries cannot be compared. This brings them all into the sheet's coordinates.
    const auto inSheet = [sheet](const QWidget *widget) {
        return QRect(widget->mapTo(sheet, QPoint()), widget->size());
    };
    const QRect card = inSheet(find<QWidget>(u"poll-add-option"_s));
    const QRect pill = inSheet(submit());
    EXPECT_EQ(pill.right(), card.right()) << "the pill ends where the cards do, away from the edge";
    // QRect::right() is the last column inside the rectangle, hence the extra 1. In a sheet 400
    // wide the last column is 399, and the pill may reach 379 at most.
    EXPECT_LE(pill.right(), sheet->width() - 1 - 20);
    for (const QAbstractButton *button : sheet->findChildren<QAbstractButton *>()) {
        if (button->text() == u"취소"_s) {
            EXPECT_EQ(inSheet(button).left(), card.left());
        }
    }
}

TEST_F(PollSheetTest, WithContentEveryCloseAsksAndKeepingLeavesEverythingTyped)
{
    const test::Awaited<PollDraft> posted = open();
    // One filled option is enough content for the question, even with the poll's own question
    // still empty.
    type(option(0), u"짜장"_s);
    escape();
    ASSERT_TRUE(has(u"poll-discard-dialog"_s));
    tap(u"poll-discard-keep"_s);
    EXPECT_FALSE(posted.hasEnded());
    EXPECT_EQ(option(0)->text(), u"짜장"_s);

    // "취소" goes the same way.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>())
        if (button->text() == u"취소"_s && button->isVisible())
            m_pointer.tap(button);
    settle();
    ASSERT_TRUE(has(u"poll-discard-dialog"_s));
    tap(u"poll-discard-confirm"_s);
    ASSERT_TRUE(posted.hasEnded());
    EXPECT_FALSE(posted.value().has_value());
}

TEST_F(PollSheetTest, EnterMovesThroughTheFieldsAndAddsOptionsButNotDuringAComposition)
{
    const test::Awaited<PollDraft> posted = open();
    type(question(), u"점심"_s);
    // An event with only preedit text leaves a syllable open in the field, which is the state in
    // which Return must not move the focus.
    QInputMethodEvent composing(u"ㅁ"_s, {});
    QCoreApplication::sendEvent(question(), &composing);
    QTest::keyClick(question(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), question()) << "the Enter belongs to the syllable";
    QInputMethodEvent committed;
    // Committing replaces the open "ㅁ" with "뭐" and ends the composition, so the next Return
    // counts as a move.
    committed.setCommitString(u"뭐"_s);
    QCoreApplication::sendEvent(question(), &committed);
    test::settleEvents();
    QTest::keyClick(question(), Qt::Key_Return);
    settle();
    // A QPlainTextEdit would normally break the line on Return. The text shows that neither of the
    // two Returns left a line break behind.
    EXPECT_EQ(question()->toPlainText(), u"점심뭐"_s);
    EXPECT_EQ(QApplication::focusWidget(), option(0));

    test::typeText(option(0), u"짜장"_s);
    QTest::keyClick(option(0), Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), option(1));
    QTest::keyClick(option(1), Qt::Key_Return);
    settle();
    EXPECT_FALSE(has(u"poll-option-2"_s)) << "an empty last option adds nothing";
    test::typeText(option(1), u"짬뽕"_s);
    QTest::keyClick(option(1), Qt::Key_Return);
    settle();
    ASSERT_TRUE(has(u"poll-option-2"_s));
    EXPECT_EQ(QApplication::focusWidget(), option(2));
    // The third card is still empty here. It neither holds posting back nor turns up among the
    // draft's options below.
    EXPECT_TRUE(submit()->isEnabled());
    tap(u"poll-submit"_s);
    ASSERT_TRUE(posted.hasEnded());
    ASSERT_TRUE(posted.value().has_value());
    EXPECT_EQ(posted.value()->question, u"점심뭐"_s);
    EXPECT_EQ(posted.value()->options, (QStringList{u"짜장"_s, u"짬뽕"_s}));
    EXPECT_FALSE(posted.value()->anonymous);
}

TEST_F(PollSheetTest, HandlesAndRemoveButtonsComeWithAThirdCardAndKeysFollowThePlaces)
{
    const test::Awaited<PollDraft> posted = open();
    EXPECT_FALSE(has(u"poll-handle-0"_s));
    EXPECT_FALSE(has(u"poll-remove-0"_s));
    type(option(0), u"가"_s);
    type(option(1), u"나"_s);
    tap(u"poll-add-option"_s);
    type(option(2), u"다"_s);
    ASSERT_TRUE(has(u"poll-handle-0"_s));
    // The card sits two parents above its field. Its object name is an id that stays with the
    // card, unlike the field's key, which follows the place.
    const QString firstCard = option(0)->parentWidget()->parentWidget()->objectName();
    EXPECT_TRUE(firstCard.startsWith(u"poll-opt-card-"_s));

    // The keyboard moves the first option down twice from its handle.
    find(u"poll-handle-0"_s)->setFocus(Qt::TabFocusReason);
    // Both presses go to the focused widget rather than to a handle looked up by key, so the
    // second one works only if the focus travelled along with the card. The order goes from 가 나 다
    // to 나 가 다 and then to 나 다 가.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    settle();
    EXPECT_EQ(option(0)->text(), u"나"_s);
    EXPECT_EQ(option(1)->text(), u"다"_s);
    EXPECT_EQ(option(2)->text(), u"가"_s);
    EXPECT_EQ(option(2)->parentWidget()->parentWidget()->objectName(), firstCard) << "the card keeps its id";
    // The placeholder counts places from one, so the card that began as the first now says 3.
    EXPECT_EQ(option(2)->placeholderText(), u"선택지 3"_s);

    // Takes out 나, leaving 다 and 가. With two cards left, the places are numbered 0 and 1 again.
    tap(u"poll-remove-0"_s);
    EXPECT_EQ(option(0)->text(), u"다"_s);
    EXPECT_EQ(option(1)->text(), u"가"_s);
    EXPECT_FALSE(has(u"poll-option-2"_s));
    EXPECT_FALSE(has(u"poll-remove-0"_s)) << "two cards cannot be removed or moved";
}

TEST_F(PollSheetTest, AHandleDraggedWithTheMouseTakesItsCardToWhereThePointerIs)
{
    const test::Awaited<PollDraft> posted = open();
    type(option(0), u"가"_s);
    type(option(1), u"나"_s);
    tap(u"poll-add-option"_s);
    type(option(2), u"다"_s);
    // Held by pointer because the key passes to another card once this one has moved. The cursor
    // is checked on the same widget after the drop.
    QWidget *handle = find(u"poll-handle-0"_s);
    ASSERT_NE(handle, nullptr);
    // Worked out in global coordinates before the drag, as the handle's own coordinates shift
    // whenever its card moves.
    const QPoint belowTheLast = option(2)->mapToGlobal(QPoint(0, option(2)->height() + 20));

    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    // Two pixels more than the platform's drag distance, so that the press turns into a drag
    // before the long move.
    QTest::mouseMove(handle, handle->rect().center() + QPoint(0, QApplication::startDragDistance() + 2));
    EXPECT_EQ(handle->cursor().shape(), Qt::ClosedHandCursor) << "held";
    QTest::mouseMove(handle, handle->mapFromGlobal(belowTheLast));
    // The target is mapped again for the release because the card may have moved under the pointer
    // since the last event.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(belowTheLast));
    settle();
    EXPECT_EQ(option(0)->text(), u"나"_s);
    EXPECT_EQ(option(1)->text(), u"다"_s);
    EXPECT_EQ(option(2)->text(), u"가"_s);
    EXPECT_EQ(handle->cursor().shape(), Qt::OpenHandCursor) << "let go";
}

TEST_F(PollSheetTest, ADuplicateIsMarkedOnTheLaterCardAndHoldsPostingBack)
{
    const test::Awaited<PollDraft> posted = open();
    type(question(), u"어디?"_s);
    type(option(0), u"강남"_s);
    // Differs from the first option only by the blanks around it, which the comparison ignores.
    type(option(1), u" 강남 "_s);
    EXPECT_FALSE(has(u"poll-dup-0"_s));
    EXPECT_TRUE(has(u"poll-dup-1"_s));
    EXPECT_FALSE(submit()->isEnabled());
    // Without clearing, the new text would be added to the old one and the test would no longer
    // show a plain replacement.
    option(1)->clear();
    type(option(1), u"강북"_s);
    EXPECT_FALSE(has(u"poll-dup-1"_s));
    EXPECT_TRUE(submit()->isEnabled());
}

TEST_F(PollSheetTest, SixCardsHideTheAddCardAndSixFilledOnesRefuseDatesWithAMessage)
{
    const test::Awaited<PollDraft> posted = open();
    for (int position = 0; position < PollForm::maxOptions; ++position) {
        // The sheet starts with two cards, so the add card is tapped only for places 2 to 5, four
        // times in all.
        if (position >= 2)
            tap(u"poll-add-option"_s);
        type(option(position), u"선택%1"_s.arg(position));
    }
    EXPECT_FALSE(has(u"poll-add-option"_s));
    QTest::keyClick(option(5), Qt::Key_Return);
    settle();
    EXPECT_FALSE(option(5)->hasFocus()) << "Enter in the sixth only lets go of the focus";
    // All six options are filled, so there is no empty card a date could go into.
    tap(u"poll-quick-dates"_s);
    EXPECT_EQ(m_messages->currentText(), u"선택지는 최대 6개예요"_s);
}

TEST_F(PollSheetTest, TheSettingsFlipFromAnywhereOnTheirRowAndTurnOffNamesMakesItAnonymous)
{
    const test::Awaited<PollDraft> posted = open();
    type(question(), u"몇 시?"_s);
    type(option(0), u"7시"_s);
    type(option(1), u"8시"_s);
    tap(u"poll-multi"_s);
    // The switch stands for showing names while the draft stores the opposite. It starts with
    // names shown, so one tap gives anonymous = true.
    tap(u"poll-names-switch"_s);
    tap(u"poll-submit"_s);
    ASSERT_TRUE(posted.hasEnded() && posted.value().has_value());
    EXPECT_TRUE(posted.value()->multi);
    EXPECT_TRUE(posted.value()->anonymous);
}

TEST_F(PollSheetTest, TheLengthLimitsCountPerceivedCharacters)
{
    const test::Awaited<PollDraft> posted = open();
    // Each thumb with a skin tone is two code points and four UTF-16 units, yet counts as one
    // character. 79 syllables and one thumb make 80, so the second thumb is dropped whole, though
    // the kept text is 83 units long.
    type(question(), QString(79, u'가') + u"👍🏽👍🏽"_s);
    EXPECT_EQ(question()->toPlainText(), QString(79, u'가') + u"👍🏽"_s);
    option(0)->setFocus();
    // insert() brings the whole text in one edit, as a paste does. The family is three emoji held
    // together by joiners and counts as the 40th character, so only the x after it is cut.
    option(0)->insert(QString(39, u'나') + u"👨‍👩‍👧x"_s);
    EXPECT_EQ(option(0)->text(), QString(39, u'나') + u"👨‍👩‍👧"_s);
}

} // namespace
} // namespace velto
