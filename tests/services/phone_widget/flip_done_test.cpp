/*
 * Checks flipDoneInSnapshot, which takes a JSON snapshot as text, sets the done flag of one entry
 * and gives back new text, or no value when there is nothing to change. Text built here goes in,
 * and small readers pick single fields out of the parsed result. One parameterized suite follows
 * the day's count through a flip, a second holds input that gives no value, and a last test flips
 * an entry in a snapshot without "days".
 */
#include "services/phone_widget/phone_widget_toggle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A snapshot of one day with two entries, the first of them done.
QString snapshot(double total, double doneCount)
{
    const QJsonArray entries{QJsonObject{{u"id"_s, u"a"_s}, {u"done"_s, true}},
                             QJsonObject{{u"id"_s, u"b"_s}, {u"done"_s, false}}};
    const QJsonObject list{{u"2026-03-05"_s, QJsonObject{{u"events"_s, entries}}}};
    // The counts are set apart from the entries, so a case can hold a count that disagrees with
    // the flags, such as 2 of 2 done while "b" is still open.
    const QJsonObject days{{u"2026-03-05"_s, QJsonObject{{u"t"_s, total}, {u"d"_s, doneCount}}}};
    const QJsonObject root{{u"list"_s, list}, {u"days"_s, days}, {u"title"_s, u"kept"_s}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

QJsonObject decoded(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool doneOf(const QJsonObject &root, int index)
{
    // A missing key or index gives an undefined value, which toBool reads as false instead of
    // failing.
    return root[u"list"_s][u"2026-03-05"_s][u"events"_s][index][u"done"_s].toBool();
}

double doneCountOf(const QJsonObject &root)
{
    return root[u"days"_s][u"2026-03-05"_s][u"d"_s].toDouble();
}

struct CountCase {
    const char *name;
    QString id;
    bool done;
    double total;
    double doneCount;
    double expectedCount;
};

class DoneCounts : public testing::TestWithParam<CountCase>
{
};

TEST_P(DoneCounts, MoveWithinZeroAndTheTotal)
{
    const CountCase &c = GetParam();
    const std::optional<QString> flipped = flipDoneInSnapshot(snapshot(c.total, c.doneCount), c.id, c.done);
    ASSERT_TRUE(flipped.has_value());
    const QJsonObject root = decoded(*flipped);
    // The index follows the order in snapshot(): "a" is entry 0, "b" is entry 1.
    EXPECT_EQ(doneOf(root, c.id == u"a"_s ? 0 : 1), c.done);
    EXPECT_EQ(doneCountOf(root), c.expectedCount);
    EXPECT_EQ(root[u"title"_s].toString(), u"kept"_s);
}

// The count moves by one and is held between 0 and the total: 1 - 1 = 0, 0 - 1 is held at 0, and 2
// + 1 is held at 2. With fractions, 0.7 is cut to 0 and 2.9 to 2, so setting done gives 1, not
// 1.7.
INSTANTIATE_TEST_SUITE_P(PhoneWidget, DoneCounts,
                         testing::Values(CountCase{"SetBackToNotDone", u"a"_s, false, 2, 1, 0},
                                         CountCase{"SetDone", u"b"_s, true, 2, 1, 2},
                                         CountCase{"CountAtZeroStaysZero", u"a"_s, false, 2, 0, 0},
                                         CountCase{"CountAtTotalStaysThere", u"b"_s, true, 2, 2, 2},
                                         CountCase{"FractionsAreCut", u"b"_s, true, 2.9, 0.7, 1},
                                         // No count lies between 0 and a negative total; the count is left as it was.
                                         CountCase{"NegativeTotalLeavesTheCount", u"b"_s, true, -1, 1, 1}),
                         [](const testing::TestParamInfo<CountCase> &testCase) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return std::string(testCase.param.name);
                         });

struct UnchangedCase {
    const char *name;
    QString snapshot;
    QString id;
    bool done;
};

class UnchangedSnapshots : public testing::TestWithParam<UnchangedCase>
{
};

TEST_P(UnchangedSnapshots, GiveNone)
{
    const UnchangedCase &c = GetParam();
    EXPECT_FALSE(flipDoneInSnapshot(c.snapshot, c.id, c.done).has_value());
}

// The first two cases use a sound snapshot; the others break it one level deeper each time: the
// parse, the top level, "list", then "events".
INSTANTIATE_TEST_SUITE_P(
    PhoneWidget, UnchangedSnapshots,
    testing::Values(UnchangedCase{"AlreadyInThatState", snapshot(2, 1), u"a"_s, true},
                    UnchangedCase{"UnknownEntry", snapshot(2, 1), u"zzz"_s, true},
                    UnchangedCase{"NotJson", u"{not json"_s, u"a"_s, true},
                    UnchangedCase{"TopLevelNotAnObject", u"[1,2]"_s, u"a"_s, true},
                    UnchangedCase{"ListNotAnObject", uR"({"list":[1]})"_s, u"a"_s, true},
                    UnchangedCase{"GroupWithoutEvents", uR"({"list":{"k":{"x":1}}})"_s, u"a"_s, true}),
    [](const testing::TestParamInfo<UnchangedCase> &testCase) { return std::string(testCase.param.name); });

TEST(PhoneWidgetSnapshot, WithoutDaysTheEntryStillFlips)
{
    // The group key "k" is no date, so the entry must be found by its id alone.
    const std::optional<QString> flipped =
        flipDoneInSnapshot(uR"({"list":{"k":{"events":[{"id":"a","done":false}]}}})"_s, u"a"_s, true);
    ASSERT_TRUE(flipped.has_value());
    const QJsonObject root = decoded(*flipped);
    EXPECT_TRUE(root[u"list"_s][u"k"_s][u"events"_s][0][u"done"_s].toBool());
    // The flip must not add a "days" object of its own.
    EXPECT_FALSE(root.contains(u"days"_s));
}

} // namespace
} // namespace velto
