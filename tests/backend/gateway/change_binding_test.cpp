/*
 * Checks how a client's request to follow row changes is read and when a change matches it. A
 * filter text is parsed into a column and a value; an entry, which may carry such a filter, is
 * parsed into a binding or into a message saying what is wrong; a binding is then asked whether a
 * given row change is one it wants. The tests follow these three steps in that order and need no
 * database or gateway.
 */
#include "realtime/change_binding.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace velto::gateway {
namespace {

using namespace Qt::Literals::StringLiterals;

// Goes through values that parse() must accept. The expected column and value show what is taken
// off and what is left alone.
TEST(ChangeFilterTest, ReadsValuesAsWrittenOrUnquoted)
{
    // The value starts after the first `=eq.`, so `x=y.z` keeps its own equals sign. Percent codes
    // are not decoded. Quotes are removed only when they enclose the whole value, and then `\"`
    // and `\\` lose their backslash; in `"open`, `"a"b` and `say"hi"` they are ordinary
    // characters. Spaces around the text are trimmed, those inside quotes stay. A comma is allowed
    // within quotes or parentheses, and an empty value is accepted.
    const struct {
        QString text;
        QString column;
        QString value;
    } cases[] = {
        {u"user_id=eq.42"_s, u"user_id"_s, u"42"_s},
        {u"id=eq.a&c+d"_s, u"id"_s, u"a&c+d"_s},
        {u"id=eq.a%2Cb%26c%2Bd"_s, u"id"_s, u"a%2Cb%26c%2Bd"_s},
        {u"id=eq.x=y.z"_s, u"id"_s, u"x=y.z"_s},
        {u"id=eq.메모"_s, u"id"_s, u"메모"_s},
        {u"id=eq.\"a,b&c+d\""_s, u"id"_s, u"a,b&c+d"_s},
        {u"id=eq.\"say \\\"hi\\\", \\\\o/\""_s, u"id"_s, u"say \"hi\", \\o/"_s},
        {u"id=eq.\" padded, \""_s, u"id"_s, u" padded, "_s},
        {u"  id=eq.trimmed  "_s, u"id"_s, u"trimmed"_s},
        {u"id=eq.(a,b)"_s, u"id"_s, u"(a,b)"_s},
        {u"id=eq.say\"hi\""_s, u"id"_s, u"say\"hi\""_s},
        {u"id=eq.\"open"_s, u"id"_s, u"\"open"_s},
        {u"id=eq.\"a\"b"_s, u"id"_s, u"\"a\"b"_s},
        {u"id=eq."_s, u"id"_s, u""_s},
    };
    for (const auto &entry : cases) {
        const std::optional<ChangeFilter> filter = ChangeFilter::parse(entry.text);
        // An assertion, because the lines below read the optional, which must not be done when it
        // is empty.
        ASSERT_TRUE(filter) << entry.text.toStdString();
        EXPECT_EQ(filter->column, entry.column) << entry.text.toStdString();
        EXPECT_EQ(filter->value, entry.value) << entry.text.toStdString();
    }
}

// Refuses a missing column, a missing operator and operators other than `eq`, which must be in
// lower case. In `"a",b` the quotes close before the comma, so they do not protect it, unlike in
// `"a,b"`.
TEST(ChangeFilterTest, RefusesOtherShapes)
{
    // A bare comma starts a second filter, which is not served.
    for (const QString &text : {u"id"_s, u"=eq.1"_s, u"id=neq.1"_s, u"id=in.(1,2)"_s, u"id=1"_s, u"id=EQ.1"_s,
                                u"id=eq.a,b"_s, u"id=eq.1,id=eq.2"_s, u"id=eq.\"a\",b"_s}) {
        EXPECT_FALSE(ChangeFilter::parse(text)) << text.toStdString();
    }
}

// Each entry leads to one of two outcomes: with an empty problem the parsed fields are compared,
// otherwise only the message is.
TEST(ChangeBindingTest, ReadsAnEntryOrSaysWhatIsWrong)
{
    // The event may be written in lower case and is stored in upper case. A table left out and the
    // table `*` both give an empty name, which stands for all tables. An empty filter counts as
    // none, but a real one needs a table, and a filter that is no string is refused instead of
    // being ignored.
    const struct {
        QJsonObject entry;
        QString problem; // empty: served
        QString event;
        QString table;
    } cases[] = {
        {{{u"event"_s, u"*"_s}, {u"schema"_s, u"public"_s}, {u"table"_s, u"messages"_s}}, {}, u"*"_s, u"messages"_s},
        {{{u"event"_s, u"update"_s}, {u"schema"_s, u"public"_s}, {u"table"_s, u"events"_s}},
         {},
         u"UPDATE"_s,
         u"events"_s},
        {{{u"event"_s, u"INSERT"_s}, {u"schema"_s, u"public"_s}}, {}, u"INSERT"_s, {}},
        {{{u"event"_s, u"DELETE"_s}, {u"schema"_s, u"public"_s}, {u"table"_s, u"*"_s}}, {}, u"DELETE"_s, {}},
        {{{u"event"_s, u"*"_s}, {u"schema"_s, u"public"_s}, {u"table"_s, u"events"_s}, {u"filter"_s, u""_s}},
         {},
         u"*"_s,
         u"events"_s},
        {{{u"event"_s, u"TRUNCATE"_s}, {u"schema"_s, u"public"_s}}, u"event must be"_s, {}, {}},
        {{{u"schema"_s, u"public"_s}}, u"event must be"_s, {}, {}},
        {{{u"event"_s, u"*"_s}, {u"table"_s, u"events"_s}}, u"schema is required"_s, {}, {}},
        {{{u"event"_s, u"*"_s}, {u"schema"_s, u"public"_s}, {u"filter"_s, u"id=eq.1"_s}},
         u"a filter needs a table"_s,
         {},
         {}},
        {{{u"event"_s, u"*"_s}, {u"schema"_s, u"public"_s}, {u"table"_s, u"events"_s}, {u"filter"_s, 1}},
         u"filter must be column=eq.value"_s,
         {},
         {}},
    };
    for (const auto &entry : cases) {
        const std::variant<ChangeBinding, QString> parsed = ChangeBinding::parse(entry.entry, 7);
        if (!entry.problem.isEmpty()) {
            // Checked before std::get, which would throw on the other alternative and hide which
            // entry failed.
            ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << entry.problem.toStdString();
            // Only the start is compared, so the message may go on, for example to list the events
            // that are allowed.
            EXPECT_TRUE(std::get<QString>(parsed).startsWith(entry.problem)) << std::get<QString>(parsed).toStdString();
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ChangeBinding>(parsed)) << std::get<QString>(parsed).toStdString();
        const ChangeBinding &binding = std::get<ChangeBinding>(parsed);
        // The number handed to parse() comes back unchanged as the binding's id.
        EXPECT_EQ(binding.id, 7);
        EXPECT_EQ(binding.event, entry.event);
        EXPECT_EQ(binding.table, entry.table);
        // The entry is kept as the client wrote it: for "update" the event becomes UPDATE while
        // `requested` still holds the lower-case word.
        EXPECT_EQ(binding.requested, entry.entry);
    }
}

TEST(ChangeBindingTest, MatchesEventTableAndFilter)
{
    // One row serves all the changes below. It lies in room-1 and its deleted_at is null, which
    // the filter cases depend on.
    const QJsonObject row{{u"conversation_id"_s, u"room-1"_s}, {u"deleted_at"_s, QJsonValue::Null}};
    // Fills in only what the test varies or needs. `record` and `oldRecord` stay empty, so a
    // filter can find its column in `rowText` alone.
    const auto change = [&row](const QString &table, const QString &type) {
        return RowChange{.id = 1,
                         .tableId = {},
                         .schema = u"public"_s,
                         .table = table,
                         .type = type,
                         .record = {},
                         .oldRecord = {},
                         .rowText = row,
                         .commitTimestamp = {}};
    };
    // For entries known to be valid; std::get throws if parse() refuses one.
    const auto binding = [](const QJsonObject &entry) {
        return std::get<ChangeBinding>(ChangeBinding::parse(entry, 1));
    };
    const ChangeBinding roomMessages = binding({{u"event"_s, u"*"_s},
                                                {u"schema"_s, u"public"_s},
                                                {u"table"_s, u"messages"_s},
                                                {u"filter"_s, u"conversation_id=eq.room-1"_s}});
    const ChangeBinding otherRoom = binding({{u"event"_s, u"*"_s},
                                             {u"schema"_s, u"public"_s},
                                             {u"table"_s, u"messages"_s},
                                             {u"filter"_s, u"conversation_id=eq.room-2"_s}});
    // Looks for the text "null". The row's deleted_at is a real null, which must not count as
    // equal to it.
    const ChangeBinding nullFilter = binding({{u"event"_s, u"*"_s},
                                              {u"schema"_s, u"public"_s},
                                              {u"table"_s, u"messages"_s},
                                              {u"filter"_s, u"deleted_at=eq.null"_s}});
    // Names no table, so the kind of event alone decides within the schema.
    const ChangeBinding inserts = binding({{u"event"_s, u"INSERT"_s}, {u"schema"_s, u"public"_s}});
    const ChangeBinding otherSchema = binding({{u"event"_s, u"*"_s}, {u"schema"_s, u"private"_s}});

    // Each refusal differs from a match in one respect: the table, the filter's value, the null,
    // the kind of event or the schema. The first case also shows that a filter applies to a
    // DELETE. The bindings are held by reference, so they must outlive this table.
    const struct {
        const ChangeBinding &binding;
        RowChange change;
        bool matches;
    } cases[] = {
        {roomMessages, change(u"messages"_s, u"DELETE"_s), true},
        {roomMessages, change(u"reactions"_s, u"DELETE"_s), false},
        {otherRoom, change(u"messages"_s, u"INSERT"_s), false},
        {nullFilter, change(u"messages"_s, u"INSERT"_s), false},
        {inserts, change(u"conversation_members"_s, u"INSERT"_s), true},
        {inserts, change(u"conversation_members"_s, u"UPDATE"_s), false},
        {otherSchema, change(u"messages"_s, u"INSERT"_s), false},
    };
    for (const auto &entry : cases) {
        // Prints the filter, table and event type, since the cases have no names.
        EXPECT_EQ(entry.binding.matches(entry.change), entry.matches)
            << entry.binding.requested.value(u"filter"_s).toString().toStdString() << ' '
            << entry.change.table.toStdString() << ' ' << entry.change.type.toStdString();
    }
}

} // namespace
} // namespace velto::gateway
