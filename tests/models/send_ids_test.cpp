/*
 * Checks that a content keeps its message id until it is marked as sent, and that new ids are
 * distinct UUID texts.
 */
#include "models/send_ids.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(SendIds, ContentSentAgainBeforeItWentThroughKeepsItsIdAndGetsANewOneAfter)
{
    SendIds<QString> ids;
    const QString first = ids.idFor(u"안녕"_s);
    const QString other = ids.idFor(u"뭐 해?"_s);
    EXPECT_NE(first, other);
    EXPECT_EQ(ids.idFor(u"안녕"_s), first) << "a failed send of the same text goes again under its id";
    EXPECT_EQ(ids.idFor(u"뭐 해?"_s), other) << "another failed text keeps its own";

    // Only this content's id is given up; the other text is still waiting and keeps its own.
    ids.sent(u"안녕"_s);
    const QString next = ids.idFor(u"안녕"_s);
    EXPECT_NE(next, first) << "the same text said again is a new message";
    EXPECT_EQ(ids.idFor(u"뭐 해?"_s), other);
}

TEST(SendIds, NewIdsAreUniqueVersion4Uuids)
{
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString id = newMessageId();
        EXPECT_EQ(id.size(), 36);
        // The version digit opens the third group of the 8-4-4-4-12 form, at index 8 + 1 + 4 + 1 =
        // 14.
        EXPECT_EQ(id[14], u'4') << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50);
}

} // namespace
} // namespace velto
