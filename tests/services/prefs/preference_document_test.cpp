/*
 * Checks the text form of the preference file and the typed reads from a decoded document, without
 * touching the disk. Values are encoded to JSON and decoded again, or hand-written JSON is decoded
 * and encoded back, and the two ends are compared. Each entry is an object whose one member names
 * the type; an entry in any other form is carried along as raw JSON. The last test pins how a
 * typed read tells an absent key, a value of another type and a usable value apart.
 */
#include "services/prefs/preference_document.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

QString key()
{
    return u"k"_s;
}

TEST(PreferenceDocumentText, IntegersTravelAsDecimalText)
{
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. As a JSON number
    // it could come back as ...992 in a reader that uses doubles, so it has to be text.
    const PreferenceDocument document{{key(), PrefEntry(qint64{9007199254740993})}};
    const QJsonObject root = QJsonDocument::fromJson(encodePreferences(document)).object();
    EXPECT_EQ(root.value(key()).toObject().value(u"int"_s).toString(), u"9007199254740993"_s);
}

TEST(PreferenceDocumentText, EveryKindSurvivesEncodeAndDecode)
{
    // One entry for each kind, with values that are easily lost: the smallest 64-bit integer,
    // quotes and a line break, an empty text inside a list, and a list without items. The last is
    // raw JSON with a member that names no known type.
    const PreferenceDocument document{
        {u"bool"_s, PrefEntry(true)},
        {u"int"_s, PrefEntry(std::numeric_limits<qint64>::min())},
        {u"double"_s, PrefEntry(0.1)},
        {u"string"_s, PrefEntry(u"벨토 \"1\"\n"_s)},
        {u"list"_s, PrefEntry(QStringList{u"a|1"_s, QString()})},
        {u"empty list"_s, PrefEntry(QStringList{})},
        {u"unknown"_s, PrefEntry(QJsonValue(QJsonObject{{u"colour"_s, 3}}))},
    };
    EXPECT_EQ(decodePreferences(encodePreferences(document)), document);
}

TEST(PreferenceDocumentText, NonFiniteDoublesAreSpelledOut)
{
    // JSON has no number for infinity or NaN, so these three need a spelling of their own.
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        const auto decoded = decodePreferences(encodePreferences({{key(), PrefEntry(value)}}));
        // Fatal because the next line dereferences the result.
        ASSERT_TRUE(decoded.has_value());
        const PrefValue<double> read = prefValueOf<double>(*decoded, key());
        ASSERT_TRUE(read.hasValue()) << value;
        // NaN is not equal to itself, so it needs a check other than EXPECT_EQ.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(read.value()));
        else
            EXPECT_EQ(read.value(), value);
    }
}

TEST(PreferenceDocumentText, NotAnObjectIsRejected)
{
    // Covers empty text, unfinished JSON and valid JSON whose top level is an array, a string or
    // null. The last one holds a good entry but lacks the outer closing brace, and nothing is
    // rescued from it.
    const char *texts[] = {"", "{", "[1, 2]", "\"text\"", "null", "{\"k\": {\"bool\": true}"};
    for (const char *text : texts)
        EXPECT_FALSE(decodePreferences(QByteArray(text)).has_value()) << text;
}

TEST(PreferenceDocumentText, EntriesOfAnUnknownShapeAreKeptAsTheyAre)
{
    // Each entry is valid JSON in the wrong form: no object, a member whose value has the wrong
    // type, an integer written as a number or with letters after it, a mixed list, an unknown
    // member, or two members at once.
    const char *entries[] = {
        "5",
        "\"plain\"",
        "{\"bool\": \"yes\"}",
        "{\"int\": 5}",
        "{\"int\": \"12abc\"}",
        "{\"double\": \"0.5\"}",
        "{\"stringList\": [\"a\", 1]}",
        "{\"colour\": 3}",
        "{\"bool\": true, \"int\": \"1\"}",
    };
    for (const char *entry : entries) {
        const QByteArray text = QByteArray("{\"k\": ") + entry + "}";
        const auto document = decodePreferences(text);
        ASSERT_TRUE(document.has_value()) << entry;
        // A doubtful entry is held as raw JSON instead of being dropped or converted, so a later
        // save can write it back.
        EXPECT_TRUE(std::holds_alternative<QJsonValue>(document->value(key()))) << entry;
        // Parsed documents are compared rather than bytes, because spacing may change in the
        // encoding while the content may not.
        EXPECT_EQ(QJsonDocument::fromJson(encodePreferences(*document)), QJsonDocument::fromJson(text)) << entry;
    }
}

TEST(PreferenceDocumentRead, TellsAbsentWrongTypeAndValue)
{
    // 0xFFFF0000 is 4294901760, beyond a 32-bit int but fine for 64 bits. 1.0 is a whole number
    // stored as a double, and 5 is raw JSON of no known kind.
    const PreferenceDocument document{
        {u"flag"_s, PrefEntry(true)},
        {u"small"_s, PrefEntry(qint64{-7})},
        {u"argb"_s, PrefEntry(qint64{0xFFFF0000})},
        {u"ratio"_s, PrefEntry(1.0)},
        {u"name"_s, PrefEntry(u"x"_s)},
        {u"names"_s, PrefEntry(QStringList{u"x"_s})},
        {u"odd"_s, PrefEntry(QJsonValue(5))},
    };
    const QString flag = u"flag"_s, small = u"small"_s, argb = u"argb"_s, ratio = u"ratio"_s, name = u"name"_s,
                  names = u"names"_s, odd = u"odd"_s, none = u"none"_s;
    using State = PrefState;
    // One row per key, with the state expected from reading that key as each of the six types.
    struct Case {
        QString key;
        State asBool, asInt, asInt64, asDouble, asString, asList;
    };
    const State a = State::absent, w = State::wrongType, v = State::value;
    // Types are not converted into one another: ratio reads as a double alone, although 1.0 would
    // fit an integer. The two integer reads share one stored kind and differ by range, so small
    // works for both and argb for 64 bits alone.
    const Case cases[] = {
        {none, a, a, a, a, a, a},  {flag, v, w, w, w, w, w}, {small, w, v, v, w, w, w}, {argb, w, w, v, w, w, w},
        {ratio, w, w, w, v, w, w}, {name, w, w, w, w, v, w}, {names, w, w, w, w, w, v}, {odd, w, w, w, w, w, w},
    };
    for (const Case &c : cases) {
        const auto label = c.key.toStdString();
        EXPECT_EQ(prefValueOf<bool>(document, c.key).state(), c.asBool) << label;
        EXPECT_EQ(prefValueOf<int>(document, c.key).state(), c.asInt) << label;
        EXPECT_EQ(prefValueOf<qint64>(document, c.key).state(), c.asInt64) << label;
        EXPECT_EQ(prefValueOf<double>(document, c.key).state(), c.asDouble) << label;
        EXPECT_EQ(prefValueOf<QString>(document, c.key).state(), c.asString) << label;
        EXPECT_EQ(prefValueOf<QStringList>(document, c.key).state(), c.asList) << label;
    }
    // The states alone would not show a changed value, so the negative and the large number are
    // read out too.
    EXPECT_EQ(prefValueOf<int>(document, small).value(), -7);
    EXPECT_EQ(prefValueOf<qint64>(document, argb).value(), 0xFFFF0000);
}

} // namespace
} // namespace velto
