#pragma once

#include "support/test_values.h"

#include "models/day_photo.h"
#include "models/event.h"
#include "models/event_theme.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace velto::test {

// Records have no operator==; tests and fakes compare them field by field, through the text
// of each field. Date-times are shown with milliseconds and zone, so a lost fraction or a
// changed time spec counts as a difference.
using FieldTexts = QList<std::pair<QString, QString>>;

[[nodiscard]] FieldTexts fieldTexts(const Event &event);
[[nodiscard]] FieldTexts fieldTexts(const EventTheme &theme);
[[nodiscard]] FieldTexts fieldTexts(const DayPhoto &photo);
[[nodiscard]] FieldTexts fieldTexts(const DayNote &note);
// A backend table's row: its columns by name, each value as JSON.
[[nodiscard]] FieldTexts fieldTexts(const QJsonObject &row);

// One line per field that differs: `title: "a" expected, "b" found`.
template <typename T>
[[nodiscard]] QStringList fieldDifferences(const T &expected, const T &actual)
{
    const FieldTexts wanted = fieldTexts(expected);
    const FieldTexts found = fieldTexts(actual);
    QStringList differences;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i].second != found[i].second) {
            differences.append(
                QStringLiteral("%1: %2 expected, %3 found").arg(wanted[i].first, wanted[i].second, found[i].second));
        }
    }
    return differences;
}

template <typename T>
[[nodiscard]] bool sameFields(const T &a, const T &b)
{
    return fieldDifferences(a, b).isEmpty();
}

template <typename T>
[[nodiscard]] bool sameLists(const QList<T> &a, const QList<T> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T &x, const T &y) { return sameFields(x, y); });
}

// `{id: "…", title: "…", …}` for failure messages.
template <typename T>
[[nodiscard]] QString describe(const T &record)
{
    QStringList parts;
    for (const auto &[name, text] : fieldTexts(record))
        parts.append(name + QStringLiteral(": ") + text);
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

[[nodiscard]] inline QString describe(const QString &text)
{
    return text;
}

[[nodiscard]] inline QString describe(int value)
{
    return QString::number(value);
}

template <typename T>
[[nodiscard]] QString describe(const QList<T> &list)
{
    QStringList records;
    for (const T &record : list)
        records.append(describe(record));
    return u'[' + records.join(QStringLiteral(",\n ")) + u']';
}

// EXPECT_TRUE(hasSameFields(expected, actual)) names the fields that differ.
template <typename T>
[[nodiscard]] ::testing::AssertionResult hasSameFields(const T &expected, const T &actual)
{
    const QStringList differences = fieldDifferences(expected, actual);
    if (differences.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences.join(QStringLiteral("; ")).toStdString();
}

} // namespace velto::test

// GoogleTest finds these beside the records: it prints records and lists of them through them.
namespace velto {

void PrintTo(const Event &event, std::ostream *out);
void PrintTo(const EventTheme &theme, std::ostream *out);
void PrintTo(const DayPhoto &photo, std::ostream *out);
void PrintTo(const DayNote &note, std::ostream *out);

} // namespace velto
