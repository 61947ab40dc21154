/*
 * Checks the poll form's rules as plain data, without a window: which options count as duplicates
 * or as empty, when the form can be sent, what its draft holds, and how options are added, moved,
 * removed and filled with dates. Options are addressed by id for changes to their text and for
 * removal, but by index for moves. The tests therefore look the id up again after each change of
 * order.
 */
#include "screens/chat/polls/poll_form.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A form whose options hold these texts, in order.
PollForm formOf(const QStringList &texts)
{
    // A new form already has two options, so only the missing ones are added. Fewer than two texts
    // would leave the rest blank.
    PollForm form;
    while (form.options().size() < texts.size())
        (void)form.add();
    for (int index = 0; index < texts.size(); ++index)
        form.setText(form.options()[index].id, texts[index]);
    return form;
}

TEST(PollForm, DuplicatesAreTrimmedAndCaseSensitiveAndTheFirstStaysUnmarked)
{
    // Trimmed, the first two texts are equal, and only the second is marked. "Apple" and "apple"
    // differ by case and both stay. The last two are blank, so the draft further down holds four
    // options out of six.
    PollForm form = formOf({u"사과"_s, u" 사과 "_s, u"Apple"_s, u"apple"_s, u""_s, u"  "_s});
    form.question = u"과일?"_s;
    EXPECT_EQ(form.duplicates(), QSet<int>{form.options()[1].id});
    EXPECT_FALSE(form.canSend());
    form.setText(form.options()[1].id, u"배"_s);
    EXPECT_TRUE(form.duplicates().isEmpty()) << "empty and blank options are never duplicates";
    EXPECT_TRUE(form.canSend());
    EXPECT_EQ(form.draft().options, (QStringList{u"사과"_s, u"배"_s, u"Apple"_s, u"apple"_s}));
}

TEST(PollForm, ABlankQuestionIsNoContentAndTheDraftCarriesTheSettings)
{
    PollForm form;
    form.question = u"   "_s;
    EXPECT_FALSE(form.hasContent());
    // A zero-width space, a blank braille cell, a Hangul filler and a combining accent with no
    // letter. Trimming white space would leave all of them standing, so the form has to judge by
    // what can be seen.
    form.question = u"\u200B\u2800"_s;
    form.setText(form.options()[0].id, u"\u3164"_s);
    form.setText(form.options()[1].id, u"\u0301"_s);
    EXPECT_FALSE(form.hasContent()) << "texts that show nothing are as good as empty";
    EXPECT_TRUE(form.filled().isEmpty());
    form.setText(form.options()[0].id, u"가"_s);
    form.setText(form.options()[1].id, u"나"_s);
    EXPECT_TRUE(form.hasContent());
    // Two filled options are content, but without a question the form still cannot be sent.
    EXPECT_FALSE(form.canSend());
    form.question = u"  언제? "_s;
    form.multi = true;
    // The form asks whether voters are shown and the draft whether the poll is anonymous, so the
    // value is turned round on the way.
    form.showVoters = false;
    const PollDraft draft = form.draft();
    EXPECT_EQ(draft.question, u"언제?"_s);
    EXPECT_TRUE(draft.multi);
    EXPECT_TRUE(draft.anonymous);
}

TEST(PollForm, OptionIdsAreNeverSharedAndFollowTheirOptionWhenMoved)
{
    PollForm first;
    PollForm second;
    // Ids differ between forms too, not just within one, so an id from one form cannot match an
    // option of another.
    EXPECT_NE(first.options()[0].id, second.options()[0].id);
    PollForm form = formOf({u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    const int moved = form.options()[0].id;
    // The second index is the place the option ends up at: a goes from 0 to 2, and b and c each
    // move up by one.
    form.move(0, 2);
    EXPECT_EQ(form.options()[2].id, moved);
    EXPECT_EQ(form.filled(), (QStringList{u"b"_s, u"c"_s, u"a"_s, u"d"_s}));
    // Four options become three, then two, and the third removal is refused. The loop below counts
    // from those two up to the limit, after which add() returns nothing.
    EXPECT_TRUE(form.remove(form.options()[0].id));
    EXPECT_TRUE(form.remove(form.options()[0].id));
    EXPECT_FALSE(form.remove(form.options()[0].id)) << "two options stay";
    for (int count = 2; count < PollForm::maxOptions; ++count)
        EXPECT_TRUE(form.add().has_value());
    EXPECT_FALSE(form.add().has_value());
}

TEST(PollForm, DatesSkipEqualOptionsFillEmptyOnesAppendWhileThereIsRoomAndCountTheRest)
{
    const QDate friday(2025, 3, 7);
    EXPECT_EQ(PollForm::dateText(friday), u"3월 7일 (금)"_s);
    // One call of fillDates(): the texts before, the days given, the filled texts after, and the
    // number of days that found no place.
    struct Case {
        const char *name;
        QStringList before;
        QList<QDate> days;
        QStringList after;
        int leftOut;
    };
    const QString fri = PollForm::dateText(friday);
    const QString sat = PollForm::dateText(friday.addDays(1));
    const QString sun = PollForm::dateText(friday.addDays(2));
    // The form holds six options. With five filled, Friday takes the last place and two days are
    // left out. With two blanks among six, Friday and Saturday fill them in order and Sunday is
    // left out. With just two blanks, both are filled and the third day is appended.
    const QList<Case> cases{
        {"five filled, three days",
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s},
         {friday, friday.addDays(1), friday.addDays(2)},
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, fri},
         2},
        {"an equal one is skipped, not counted",
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, fri},
         {friday, friday.addDays(1)},
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, fri, sat},
         0},
        {"six with two empty",
         {u"a"_s, u""_s, u"c"_s, u" "_s, u"e"_s, u"f"_s},
         {friday, friday.addDays(1), friday.addDays(2)},
         {u"a"_s, fri, u"c"_s, sat, u"e"_s, u"f"_s},
         1},
        {"two empty, three days", {u""_s, u""_s}, {friday, friday.addDays(1), friday.addDays(2)}, {fri, sat, sun}, 0},
    };
    for (const Case &c : cases) {
        PollForm form = formOf(c.before);
        EXPECT_EQ(form.fillDates(c.days), c.leftOut) << c.name;
        EXPECT_EQ(form.filled(), c.after) << c.name;
    }
}

} // namespace
} // namespace velto
