#include "services/prefs/preference_document.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velto {
namespace {

QString key()
{
    return QStringLiteral("k");
}

TEST(PreferenceDocumentText, IntegersTravelAsDecimalText)
{
    const PreferenceDocument document{{key(), PrefEntry(qint64{9007199254740993})}};
    const QJsonObject root = QJsonDocument::fromJson(encodePreferences(document)).object();
    EXPECT_EQ(root.value(key()).toObject().value(QStringLiteral("int")).toString(), QStringLiteral("9007199254740993"));
}

TEST(PreferenceDocumentText, EveryKindSurvivesEncodeAndDecode)
{
    const PreferenceDocument document{
        {QStringLiteral("bool"), PrefEntry(true)},
        {QStringLiteral("int"), PrefEntry(std::numeric_limits<qint64>::min())},
        {QStringLiteral("double"), PrefEntry(0.1)},
        {QStringLiteral("string"), PrefEntry(QStringLiteral("벨토 \"1\"\n"))},
        {QStringLiteral("list"), PrefEntry(QStringList{QStringLiteral("a|1"), QString()})},
        {QStringLiteral("empty list"), PrefEntry(QStringList{})},
        {QStringLiteral("unknown"), PrefEntry(QJsonValue(QJsonObject{{QStringLiteral("colour"), 3}}))},
    };
    EXPECT_EQ(decodePreferences(encodePreferences(document)), document);
}

TEST(PreferenceDocumentText, NonFiniteDoublesAreSpelledOut)
{
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        const auto decoded = decodePreferences(encodePreferences({{key(), PrefEntry(value)}}));
        ASSERT_TRUE(decoded.has_value());
        const PrefValue<double> read = prefValueOf<double>(*decoded, key());
        ASSERT_TRUE(read.hasValue()) << value;
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(read.value()));
        else
            EXPECT_EQ(read.value(), value);
    }
}

TEST(PreferenceDocumentText, NotAnObjectIsRejected)
{
    const char *texts[] = {"", "{", "[1, 2]", "\"text\"", "null", "{\"k\": {\"bool\": true}"};
    for (const char *text : texts)
        EXPECT_FALSE(decodePreferences(QByteArray(text)).has_value()) << text;
}

TEST(PreferenceDocumentText, EntriesOfAnUnknownShapeAreKeptAsTheyAre)
{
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
        EXPECT_TRUE(std::holds_alternative<QJsonValue>(document->value(key()))) << entry;
        EXPECT_EQ(QJsonDocument::fromJson(encodePreferences(*document)), QJsonDocument::fromJson(text)) << entry;
    }
}

TEST(PreferenceDocumentRead, TellsAbsentWrongTypeAndValue)
{
    const PreferenceDocument document{
        {QStringLiteral("flag"), PrefEntry(true)},
        {QStringLiteral("small"), PrefEntry(qint64{-7})},
        {QStringLiteral("argb"), PrefEntry(qint64{0xFFFF0000})},
        {QStringLiteral("ratio"), PrefEntry(1.0)},
        {QStringLiteral("name"), PrefEntry(QStringLiteral("x"))},
        {QStringLiteral("names"), PrefEntry(QStringList{QStringLiteral("x")})},
        {QStringLiteral("odd"), PrefEntry(QJsonValue(5))},
    };
    const QString flag = QStringLiteral("flag"), small = QStringLiteral("small"), argb = QStringLiteral("argb"),
                  ratio = QStringLiteral("ratio"), name = QStringLiteral("name"), names = QStringLiteral("names"),
                  odd = QStringLiteral("odd"), none = QStringLiteral("none");
    using State = PrefState;
    struct Case {
        QString key;
        State asBool, asInt, asInt64, asDouble, asString, asList;
    };
    const State a = State::absent, w = State::wrongType, v = State::value;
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
    EXPECT_EQ(prefValueOf<int>(document, small).value(), -7);
    EXPECT_EQ(prefValueOf<qint64>(document, argb).value(), 0xFFFF0000);
}

} // namespace
} // namespace velto
