#include "data/backend/sort_value.h"
#include "data/backend/table_rows.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

TEST(SortValue, ColumnValuesCompareAsTheDatabaseOrdersThem)
{
    struct Case {
        QJsonValue a;
        QJsonValue b;
        int expected;
    };
    const QList<Case> cases{
        {2, 10, -1},
        {u"b"_s, u"a"_s, 1},
        {u"Z"_s, u"a"_s, -1},
        {u"ab"_s, u"abc"_s, -1},
        {u"2025-03-05T09:00:00+00:00"_s, u"2025-03-05T09:00:00.5+00:00"_s, -1},
        {u"2025-03-05T10:00:00+01:00"_s, u"2025-03-05T09:30:00+00:00"_s, -1},
        {u"2025-03-05T09:00:00.123+00:00"_s, u"2025-03-05T09:00:00.123+00:00"_s, 0},
        {u"2025-03-05T09:00:00.123Z"_s, u"2025-03-05T08:00:00.124-01:00"_s, -1},
        // Within a millisecond the microseconds tell.
        {u"2025-03-05T09:00:00.123457+00:00"_s, u"2025-03-05T09:00:00.123456+00:00"_s, 1},
        // Wall-clock stamps without a zone keep their text order, fractions included.
        {u"2025-03-05T09:00:00"_s, u"2025-03-05T09:00:00.5"_s, -1},
        {u"2025-03-05T10:00:00.25"_s, u"2025-03-05T09:59:59.75"_s, 1},
        // By code point, as the "C" collation orders UTF-8: U+FFFF before U+10000, which
        // UTF-16 units would turn round.
        {QString(QChar(0xFFFF)), QString::fromUcs4(U"\U00010000"), -1},
        {u"가"_s, QString::fromUcs4(U"\U0001F600"), -1},
        {QJsonValue::Null, 5, 1},
        {u"x"_s, QJsonValue::Null, -1},
        {false, true, -1},
        {true, 0, -1},
    };
    for (const Case &c : cases) {
        const SortValue a(c.a);
        const SortValue b(c.b);
        EXPECT_EQ(SortValue::compare(a, b), c.expected) << filterText(c.a).toStdString();
        EXPECT_EQ(SortValue::compare(b, a), -c.expected) << filterText(c.a).toStdString();
    }
}

} // namespace
} // namespace velto::backend
