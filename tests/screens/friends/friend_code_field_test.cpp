/*
 * Types into the friend code field and checks the text it keeps, where its caret stands and how
 * the bar of each slot is coloured. SetUp puts the field on a page beside a plain line edit, which
 * is there to take the focus away, and records every text that changed() reports. Keys and focus
 * go to the inner line edit, found by its key, while text(), barColor() and clear() belong to the
 * field around it.
 */
#include "screens/friends/friend_code_field.h"
#include "support/gui/screen_fixture.h"
#include "widgets/frame/page.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class FriendCodeFieldTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeContainer({});
        auto *page = new Page;
        auto *box = new QVBoxLayout(page->body());
        box->addWidget(m_field);
        box->addWidget(m_other);
        box->addStretch(1);
        show(page);
        // The field is also the context object, so the connection ends with it.
        QObject::connect(m_field, &FriendCodeField::changed, m_field,
                         [this](const QString &text) { m_changes << text; });
    }

    [[nodiscard]] QLineEdit *input() const { return find<QLineEdit>(u"friend-code-input"_s); }

    // Adding both widgets to the layout in SetUp makes them children of the page's body, which
    // then owns them.
    FriendCodeField *m_field = new FriendCodeField;
    QLineEdit *m_other = new QLineEdit;
    QStringList m_changes;
};

TEST_F(FriendCodeFieldTest, APastedCodeKeepsItsFourCharactersAndEveryEditLeavesTheCaretAtTheEnd)
{
    input()->setFocus();
    // Spaces, prefix and hyphen fall away and the letters are raised: " tovak-ab12 " leaves AB12.
    QTest::keyClicks(input(), u" tovak-ab12 "_s);
    EXPECT_EQ(m_field->text(), u"AB12"_s);
    EXPECT_EQ(input()->cursorPosition(), 4);
    EXPECT_EQ(m_changes.back(), u"AB12"_s);

    // An edit in the middle: the caret goes back to the end.
    input()->setCursorPosition(1);
    EXPECT_EQ(input()->cursorPosition(), 4);
    QTest::keyClick(input(), Qt::Key_Backspace);
    EXPECT_EQ(m_field->text(), u"AB1"_s);
    // The x fills the fourth slot, so the 9 finds no room and is dropped.
    QTest::keyClicks(input(), u"x9"_s);
    EXPECT_EQ(m_field->text(), u"AB1X"_s);

    // The prefix word typed letter by letter vanishes with its fifth letter.
    m_field->clear();
    QTest::keyClicks(input(), u"tova"_s);
    EXPECT_EQ(m_field->text(), u"TOVA"_s);
    // TOVA alone could be a code and is kept; only the K completes the prefix, and nothing remains
    // after it.
    QTest::keyClick(input(), Qt::Key_K);
    EXPECT_EQ(m_field->text(), QString());
}

TEST_F(FriendCodeFieldTest, TheBarsShowWhatIsFilledAndWhichSlotComesNextWhileFocused)
{
    const AppTheme theme = lightTheme();
    const QColor filled = theme.velto.secondaryAccent;
    const QColor next = withOpacity(theme.velto.secondaryAccent, 0.45);
    const QColor waiting = withOpacity(theme.colorScheme.onSurface, 0.2);
    input()->setFocus();
    // Three characters fill slots 0 to 2, which makes slot 3 the next one.
    QTest::keyClicks(input(), u"ab1"_s);
    settle();
    for (int index = 0; index < 4; ++index)
        EXPECT_NE(find(u"code-underline-"_s + QString::number(index)), nullptr);
    EXPECT_EQ(m_field->barColor(0), filled);
    EXPECT_EQ(m_field->barColor(2), filled);
    EXPECT_EQ(m_field->barColor(3), next);

    m_other->setFocus();
    settle();
    EXPECT_EQ(m_field->barColor(3), waiting) << "without focus no slot is next";

    m_field->clear();
    settle();
    EXPECT_EQ(m_field->barColor(0), waiting) << "cleared from outside, every slot empty at once";
    // Clearing from code reports the change just as typing does.
    EXPECT_EQ(m_changes.back(), QString());
}

TEST_F(FriendCodeFieldTest, TypingDrawsNoCaretInThePrefix)
{
    // The box's outline and the bars follow the focus; the prefix stands in neither.
    const QRect prefix(16, 4, find(u"code-underline-0"_s)->x() - 16, FriendCodeField::boxHeight - 8);
    // Both pictures are taken with text in the field, so an empty field's look cannot cause a
    // difference.
    QTest::keyClicks(input(), u"ab"_s);
    m_other->setFocus();
    settle();
    const QImage idle = m_field->grab(prefix).toImage();

    input()->setFocus();
    QTest::keyClicks(input(), u"1"_s);
    settle();
    // Without the focus the two pictures would match whether or not a caret is drawn, so this has
    // to hold first.
    ASSERT_TRUE(input()->hasFocus());
    ASSERT_EQ(m_field->text(), u"AB1"_s);
    EXPECT_EQ(m_field->grab(prefix).toImage(), idle);
}

} // namespace
} // namespace velto
