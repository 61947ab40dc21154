#include "support/gui/typing.h"
#include "widgets/text/length_limit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A family emoji of five code points and a Hangul syllable written as three jamo: one each.
const QString kFamily = u"👨‍👩‍👧"_s;
const QString kJamo = u"\u1112\u1161\u11AB"_s;

TEST(PerceivedLength, CountsWhatAReaderSeesNotCodeUnits)
{
    struct Case {
        QString text;
        int length;
    };
    const QList<Case> cases{
        {QString(), 0}, {u"abc"_s, 3}, {u"가나다"_s, 3}, {kFamily, 1}, {kJamo, 1}, {u"e\u0301"_s, 1}, {u"a\r\nb"_s, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(perceivedLength(c.text), c.length) << c.text.toStdString();
}

TEST(LimitInsertion, TrimsTheEndOfWhatWasJustPutInAndKeepsTheRest)
{
    // "ab" stood, "XYZ" was pasted between them; a limit of 4 keeps "XY".
    const LimitedText kept = limitInsertion(u"aXYZb"_s, 1, 4, 4);
    EXPECT_EQ(kept.text, u"aXYb"_s);
    EXPECT_EQ(kept.cursor, 3);
    // An emoji is never cut in the middle.
    EXPECT_EQ(limitInsertion(u"a"_s + kFamily + kFamily, 1, 1 + 2 * kFamily.size(), 2).text, u"a"_s + kFamily);
    // A full text takes nothing more.
    EXPECT_EQ(limitInsertion(u"abc"_s, 2, 3, 2).text, u"ab"_s);
}

TEST(LengthLimit, APlainTextEditRefusesTypingPastTheLimitAndKeepsWhatFitsOfAPaste)
{
    QPlainTextEdit field;
    new LengthLimit(&field, 5);
    test::typeText(&field, u"가나다라마바"_s);
    EXPECT_EQ(field.toPlainText(), u"가나다라마"_s);

    field.clear();
    field.insertPlainText(u"ab"_s);
    field.insertPlainText(kFamily + kFamily + kFamily + kFamily + u"x"_s);
    EXPECT_EQ(field.toPlainText(), u"ab"_s + kFamily + kFamily + kFamily) << "emoji count once each";
    EXPECT_EQ(field.textCursor().position(), 2 + 3 * kFamily.size());

    // Pasting into the middle of a full text changes nothing.
    QTextCursor middle = field.textCursor();
    middle.setPosition(1);
    field.setTextCursor(middle);
    field.insertPlainText(u"zz"_s);
    EXPECT_EQ(field.toPlainText(), u"ab"_s + kFamily + kFamily + kFamily);
}

TEST(LengthLimit, ALineEditCountsPerceivedCharactersWhereQtCountsUnits)
{
    QLineEdit field;
    new LengthLimit(&field, 3);
    field.insert(kFamily + kFamily);
    field.insert(kFamily + u"ab"_s);
    EXPECT_EQ(field.text(), kFamily + kFamily + kFamily);
    QTest::keyClicks(&field, u"c"_s);
    EXPECT_EQ(field.text(), kFamily + kFamily + kFamily);
}

} // namespace
} // namespace velto
