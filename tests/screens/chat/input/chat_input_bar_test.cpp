/*
 * Puts the chat input bar at the foot of a page, feeds its field key and input-method events, and
 * counts the callbacks it makes. The callbacks do nothing but count, so the tests themselves
 * change the bar's text and busy state through setText(), clear() and setSending(). The last two
 * tests leave the bar: one checks how a growing field takes its line height, the other how
 * InputLook picks colours from a chat style.
 */
#include "models/luminance.h"
#include "screens/chat/input/chat_input_bar.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/typing.h"
#include "support/long_texts.h"
#include "widgets/frame/page.h"
#include "widgets/text/line_growth.h"

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Delivers a key press straight to the widget, before returning and with no event round after it.
// Enter carries a carriage return as a real key does, so a field that handled it itself would
// insert a line.
void press(QWidget *input, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers,
                    key == Qt::Key_Return || key == Qt::Key_Enter ? u"\r"_s : QString());
    QCoreApplication::sendEvent(input, &event);
}

// Each call replaces the syllable being composed; an empty preedit with a commit text ends the
// composition and puts that text in.
void compose(QWidget *input, const QString &preedit, const QString &commit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(input, &event);
}

class ChatInputBarTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeContainer({});
        auto *page = new Page;
        auto *column = new QVBoxLayout(page->body());
        column->setContentsMargins(0, 0, 0, 0);
        column->addStretch();
        m_bar = new ChatInputBar({.send = [this] { ++m_sends; },
                                  .attachEvent = [this] { ++m_attachEvents; },
                                  .attachPoll = [this] { ++m_attachPolls; }});
        column->addWidget(m_bar);
        show(page, {400, 800});
        m_bar->field()->setFocus();
        settle();
    }

    [[nodiscard]] QAbstractButton *send() const { return find<QAbstractButton>(u"chat-send"_s); }

    // Owned by the page it is laid out in.
    ChatInputBar *m_bar = nullptr;
    int m_sends = 0;
    int m_attachEvents = 0;
    int m_attachPolls = 0;
};

TEST_F(ChatInputBarTest, EnterAndKeypadEnterSendShiftEnterBreaksTheLineAndBlankTextStaysPut)
{
    QPlainTextEdit *field = m_bar->field();
    press(field, Qt::Key_Return);
    EXPECT_EQ(m_sends, 0);
    EXPECT_EQ(m_bar->text(), QString()) << "an Enter on an empty field inserts no line either";

    test::typeText(field, u"  "_s);
    press(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(m_sends, 0);
    EXPECT_EQ(m_bar->text(), u"  "_s);

    m_bar->clear();
    test::typeText(field, u"안녕"_s);
    press(field, Qt::Key_Return, Qt::ShiftModifier);
    test::typeText(field, u"하세요"_s);
    EXPECT_EQ(m_bar->text(), u"안녕\n하세요"_s);
    EXPECT_EQ(m_sends, 0);
    press(field, Qt::Key_Return);
    EXPECT_EQ(m_sends, 1);
    press(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(m_sends, 2);
    EXPECT_EQ(m_bar->text(), u"안녕\n하세요"_s) << "the room clears the field once the text went out";
}

TEST_F(ChatInputBarTest, AnEnterDuringOrRightAfterAKoreanCompositionOnlyFinishesTheSyllable)
{
    QPlainTextEdit *field = m_bar->field();
    test::typeText(field, u"안"_s);
    compose(field, u"ㄴ"_s);
    compose(field, u"녀"_s);
    press(field, Qt::Key_Return);
    EXPECT_EQ(m_sends, 0) << "Enter while a syllable is composed";
    // ibus and fcitx commit the syllable and then pass the Enter on, in the same turn.
    compose(field, QString(), u"녕"_s);
    // No event round lies between the commit and this Enter, so the bar has to take it as the end
    // of the typing; settleEvents() then ends that state and the next Enter sends.
    press(field, Qt::Key_Return);
    EXPECT_EQ(m_sends, 0) << "that Enter finished the typing";
    EXPECT_EQ(m_bar->text(), u"안녕"_s) << "and added no line";
    test::settleEvents();
    press(field, Qt::Key_Return);
    EXPECT_EQ(m_sends, 1);
}

TEST_F(ChatInputBarTest, SendingIsPossibleOnlyWithTrimmedTextAndWhileNothingIsBeingSent)
{
    EXPECT_FALSE(send()->isEnabled());
    m_bar->field()->insertPlainText(u" \n "_s);
    EXPECT_FALSE(send()->isEnabled());
    test::typeText(m_bar->field(), u"밥"_s);
    EXPECT_TRUE(send()->isEnabled());
    tap(u"chat-send"_s);
    EXPECT_EQ(m_sends, 1);

    m_bar->setSending(true);
    // The text is still there; sending alone now holds back the button and Enter.
    EXPECT_FALSE(send()->isEnabled());
    press(m_bar->field(), Qt::Key_Return);
    EXPECT_EQ(m_sends, 1) << "no second send while the first is under way";
    m_bar->setSending(false);
    EXPECT_TRUE(send()->isEnabled());

    tap(u"chat-attach"_s);
    tap(u"chat-poll"_s);
    EXPECT_EQ(m_attachEvents, 1);
    EXPECT_EQ(m_attachPolls, 1);
}

TEST_F(ChatInputBarTest, TheFieldHoldsAThousandPerceivedCharactersAndGrowsToFourLines)
{
    const int oneLine = m_bar->field()->height();
    // 999 characters leave room for one more: a goes in and b is dropped.
    m_bar->setText(QString(999, u'가'));
    test::typeText(m_bar->field(), u"ab"_s);
    EXPECT_EQ(m_bar->text(), QString(999, u'가') + u"a"_s);
    // A pasted emoji counts once, however many units it takes.
    m_bar->setText(QString(998, u'가'));
    // Two of the three emoji fit after 998 characters. Each is four UTF-16 units, so the text is
    // 1000 perceived characters but 1006 units long.
    m_bar->field()->insertPlainText(u"👍🏽👍🏽👍🏽"_s);
    EXPECT_EQ(m_bar->text(), QString(998, u'가') + u"👍🏽👍🏽"_s);
    settle();
    const int lineHeight = laidOutLineHeight(*m_bar->field());
    // oneLine already holds the frame and one line, so three more make four.
    EXPECT_EQ(m_bar->field()->height(), oneLine + 3 * lineHeight) << "four lines, then it scrolls";
    EXPECT_GT(m_bar->field()->verticalScrollBar()->maximum(), 0);

    for (const QString &shown : {QString(), u"짧게"_s, u"1\n2\n3\n4"_s}) {
        m_bar->setText(shown);
        settle();
        EXPECT_EQ(m_bar->field()->verticalScrollBar()->maximum(), 0)
            << "nothing to scroll (and no bar) for " << shown.toStdString();
    }
    // The loop's last text has exactly four lines, so the field is at its full height with nothing
    // to scroll.
    EXPECT_EQ(m_bar->field()->height(), oneLine + 3 * lineHeight);
    m_bar->setText(u"짧게"_s);
    settle();
    EXPECT_EQ(m_bar->field()->height(), oneLine);
}

TEST_F(ChatInputBarTest, AFieldTakesTheLineHeightOfTheFontItComesTo)
{
    // Made apart and then put into a window of a larger font, as a sheet's field is.
    QFont larger = m_window->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    m_window->setFont(larger);
    auto *field = new QPlainTextEdit;
    new LineGrowth(field, 2, 4);
    field->setParent(m_window.get());
    field->show();
    settle();
    // Margin and frame each count twice, for top and bottom; one pixel more is added to the
    // expected height below.
    const int frame = 2 * static_cast<int>(field->document()->documentMargin()) + 2 * field->frameWidth();
    EXPECT_EQ(field->height(), 2 * laidOutLineHeight(*field) + frame + 1) << "two lines of the window's font";
}

TEST(InputLook, FollowsTheChatLookOnlyWhenThereIsOne)
{
    const QColor page(0xFF, 0xFA, 0xF0);
    const QColor accent(0x33, 0x66, 0xCC);
    // With no colour in the style and the photo flag off, the look equals a default InputLook.
    EXPECT_EQ(InputLook::from(page, accent, false, ChatStyle{}), InputLook{});

    const InputLook own = InputLook::from(page, accent, false, ChatStyle{.mine = 0xFFFFEB3B});
    ASSERT_TRUE(own.barFill && own.fieldFill && own.icon && own.sendFill && own.sendInk && own.text);
    EXPECT_EQ(*own.sendFill, QColor(0xFF, 0xEB, 0x3B));
    EXPECT_EQ(*own.sendInk, QColor::fromRgba(0xFF2B241D)) << "dark ink on a light yellow";
    // Yellow on its own tint falls short of a contrast of 3, and the icon takes the dark ink in
    // its place.
    EXPECT_LT(contrastRatio(*own.sendFill, *own.barFill), 3);
    EXPECT_EQ(*own.icon, QColor::fromRgba(0xFF2B241D)) << "a yellow icon would not read on its own tint";

    // The flag alone is enough for a look; with no colour in the style, the accent takes its
    // place.
    const InputLook overPhoto = InputLook::from(page, accent, true, ChatStyle{});
    ASSERT_TRUE(overPhoto.barFill);
    EXPECT_EQ(*overPhoto.sendFill, accent);
    EXPECT_EQ(*overPhoto.icon, accent);
    EXPECT_GT(overPhoto.barFill->lightness(), 230) << "the accent at 10 % over near-white";
}

} // namespace
} // namespace velto
