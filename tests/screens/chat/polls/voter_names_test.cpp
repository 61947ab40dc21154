/*
 * Runs voterName over a table of voters to fix the order in which it picks a name: the word for
 * me, then the nickname in the room, then the name kept with the vote, and last the label for an
 * unknown person.
 */
#include "screens/chat/polls/voter_names.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(VoterNames, EveryVoterHasANameAndNeverAnId)
{
    const QList<ChatParticipant> oneToOne{{.userId = u"ben"_s, .nickname = u"벤"_s}};
    const QList<ChatParticipant> group{{.userId = u"ben"_s, .nickname = u"벤"_s},
                                       {.userId = u"dan"_s, .nickname = u" "_s}};
    struct Case {
        const char *name;
        QString userId;
        QString kept;
        QList<ChatParticipant> participants;
        QString expected;
    };
    // A name made only of blanks counts as missing. Dan's " " gives way to the kept 댄, and a kept
    // "  " gives way to the label.
    const Case cases[] = {
        {"me", u"me"_s, u"아나"_s, group, u"나"_s},
        {"the other of a one-to-one room, by the room's title", u"ben"_s, u"벤저민"_s, oneToOne, u"벤"_s},
        {"a member, as the room knows them", u"ben"_s, u"벤저민"_s, group, u"벤"_s},
        {"a member without a nickname in the room", u"dan"_s, u"댄"_s, group, u"댄"_s},
        {"a voter who left, as the server keeps them", u"cleo"_s, u"클레오"_s, group, u"클레오"_s},
        {"nobody knows them", u"cleo"_s, QString(), group, u"알 수 없는 사람"_s},
        {"a blank kept name", u"cleo"_s, u"  "_s, oneToOne, u"알 수 없는 사람"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(voterName(c.userId, c.kept, u"me"_s, c.participants), c.expected) << c.name;
    // The voter's id and my id are both empty here and so compare equal, which must not be taken
    // for a match.
    EXPECT_EQ(voterName(QString(), QString(), QString(), {}), u"알 수 없는 사람"_s)
        << "nobody signed in is no one's me";
}

} // namespace
} // namespace velto
