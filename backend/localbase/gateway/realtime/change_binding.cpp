/*
 * Reads a client's request for row changes into a binding and tests changes against it. Parsing
 * checks event, schema, table and filter in that order and returns the first complaint as text; a
 * filter has to be a single "column=eq.value". Matching then compares event, schema and table
 * first and looks at the row's text only when there is a filter.
 */
#include "change_binding.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// The filters in the text, split as Supabase Realtime splits them: at commas outside
// parentheses and outside double quotes, which open only after ".", "(" or ",".
QList<QStringView> topLevelSegments(QStringView text)
{
    QList<QStringView> segments;
    qsizetype start = 0;
    int depth = 0;
    bool quoted = false;
    QChar previous;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The character after a backslash is stepped over, so an escaped quote does not close the
        // value.
        if (quoted && c == u'\\' && i + 1 < text.size()) {
            ++i;
        } else if (quoted) {
            quoted = c != u'"';
        } else if (c == u'"') {
            quoted = previous == u'.' || previous == u'(' || previous == u',';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        } else if (c == u',' && depth == 0) {
            segments.append(text.sliced(start, i - start));
            start = i + 1;
            // Forgetting the comma means that a quote at the very start of a segment does not
            // open; a comma counts as an opener just inside parentheses.
            previous = QChar();
            continue;
        }
        previous = text[i];
    }
    // The rest is appended even when empty: "a=eq.1," gives two segments and is refused, while an
    // empty text gives one, which fails later for want of "=".
    segments.append(text.sliced(start));
    return segments;
}

// A value in double quotes without them, a backslash keeping the character after it as it is;
// any other value, or quotes that do not close at its end, stays as written.
QString unquoted(QStringView value)
{
    if (!value.startsWith(u'"')) {
        return value.toString();
    }
    QString text;
    for (qsizetype i = 1; i < value.size(); ++i) {
        // The first unescaped quote must be the last character: "a\"b" in quotes becomes a"b, but
        // with anything after the closing quote the whole value is returned as written.
        if (value[i] == u'"') {
            return i == value.size() - 1 ? text : value.toString();
        }
        if (value[i] == u'\\' && i + 1 < value.size()) {
            ++i;
        }
        text.append(value[i]);
    }
    return value.toString();
}

} // namespace

std::optional<ChangeFilter> ChangeFilter::parse(const QString &text)
{
    static constexpr QStringView operatorPrefix = u"eq.";
    const QList<QStringView> segments = topLevelSegments(QStringView(text).trimmed());
    // More than one filter is not served.
    if (segments.size() != 1) {
        return std::nullopt;
    }
    const QStringView segment = segments.first();
    // The first "=" ends the column, so a value may hold more of them. For id=eq."x,y" it is at 2,
    // the value starts at 2 + 1 + 3 = 6, and the result is column id with value x,y.
    const qsizetype equals = segment.indexOf(u'=');
    if (equals <= 0 || !segment.sliced(equals + 1).startsWith(operatorPrefix)) {
        return std::nullopt;
    }
    return ChangeFilter{.column = segment.first(equals).toString(),
                        .value = unquoted(segment.sliced(equals + 1 + operatorPrefix.size()))};
}

std::variant<ChangeBinding, QString> ChangeBinding::parse(const QJsonValue &entry, qint64 id)
{
    // An entry that is no object reads as an empty one and so fails the event check.
    const QJsonObject requested = entry.toObject();
    const QString event = requested.value(u"event"_s).toString().toUpper();
    if (!QList<QString>{u"*"_s, u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s}.contains(event)) {
        return u"event must be \"*\", \"INSERT\", \"UPDATE\" or \"DELETE\""_s;
    }
    const QString schema = requested.value(u"schema"_s).toString();
    if (schema.isEmpty()) {
        return u"schema is required"_s;
    }
    const QString table = requested.value(u"table"_s).toString();
    ChangeBinding binding{.id = id,
                          .event = event,
                          .schema = schema,
                          .table = table == u"*" ? QString() : table,
                          .filter = std::nullopt,
                          .requested = requested};
    const QJsonValue filter = requested.value(u"filter"_s);
    // A missing or null filter leaves the binding unfiltered. A number such as 5 turns into text
    // without "=", so it is refused rather than ignored.
    if (!filter.isUndefined() && !filter.isNull() && filter != QJsonValue(QString())) {
        binding.filter = ChangeFilter::parse(filter.toString());
        if (!binding.filter) {
            return u"filter must be column=eq.value"_s;
        }
        if (binding.table.isEmpty()) {
            return u"a filter needs a table"_s;
        }
    }
    return binding;
}

bool ChangeBinding::wants(const RowChange &change) const
{
    return (event == u"*" || event == change.type) && schema == change.schema &&
           (table.isEmpty() || table == change.table);
}

bool ChangeBinding::matches(const RowChange &change) const
{
    if (!wants(change)) {
        return false;
    }
    if (!filter) {
        return true;
    }
    // A column that is absent or null here is not a string, so it matches no filter, not even one
    // with an empty value.
    const QJsonValue value = change.rowText.value(filter->column);
    return value.isString() && value.toString() == filter->value;
}

} // namespace velto::gateway
