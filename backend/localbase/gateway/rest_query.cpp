/*
 * Parses the query string of a table request into a RestQuery. RestQuery::parse splits the raw
 * bytes, decodes each key and value, and passes them to the helper for that key; a key that is not
 * reserved is taken as a column filter. Helpers report bad input through refuse, which throws, so
 * a query that is returned has been parsed completely. Only the syntax is checked here, not
 * whether a column exists.
 */
#include "rest_query.h"

#include "rest_error.h"

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Never returns, and callers rely on that: filter, for one, dereferences its search result right
// after the check. Both texts are inserted in a single arg call, so a "%2" sent by the client is
// not replaced in turn.
[[noreturn]] void refuse(const QString &what, const QString &text, const QString &details = {})
{
    throw RestError{.status = 400,
                    .code = u"PGRST100"_s,
                    .message = u"failed to parse %1 (%2)"_s.arg(what, text),
                    .details = details,
                    .hint = {}};
}

// Plus signs become spaces before percent-decoding. The other way round, "%2B" would first become
// a plus and then wrongly a space.
QString decoded(QByteArray part)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
}

// Splits "data->a->>b" into column "data" and keys "a" and "b", with lastAsText set;
// ColumnPath::text is the inverse.
ColumnPath columnPath(const QString &text, const QString &what)
{
    // Without an arrow this is -1, for which left returns the whole text, so a plain column has no
    // keys.
    const qsizetype firstArrow = text.indexOf(u"->"_s);
    ColumnPath path{.column = text.left(firstArrow), .keys = {}, .lastAsText = false};
    if (path.column.isEmpty()) {
        refuse(what, text, u"no column name"_s);
    }
    QStringView rest = QStringView(text).mid(firstArrow < 0 ? text.size() : firstArrow);
    while (!rest.isEmpty()) {
        if (path.lastAsText) {
            refuse(what, text, u"->> must be the last step"_s);
        }
        // The longer arrow is tested first because "->" is also its prefix. If another step
        // follows a "->>", the next pass refuses it.
        path.lastAsText = rest.startsWith(u"->>");
        rest = rest.mid(path.lastAsText ? 3 : 2);
        const qsizetype next = rest.indexOf(u"->");
        const QStringView key = rest.left(next < 0 ? rest.size() : next);
        if (key.isEmpty()) {
            refuse(what, text, u"empty JSON key"_s);
        }
        path.keys.append(key.toString());
        rest = rest.mid(key.size());
    }
    return path;
}

// The items of an in.(…) list: separated by commas, double quotes around items that hold
// commas or parentheses, backslash escapes inside the quotes.
QStringList listItems(const QString &list, const QString &filterText)
{
    if (!list.startsWith(u'(') || !list.endsWith(u')')) {
        refuse(u"filter"_s, filterText, u"in needs a list in parentheses"_s);
    }
    const QStringView inner = QStringView(list).mid(1, list.size() - 2);
    QStringList items;
    // "()" is a list of no items, while "(,)" holds two empty ones.
    if (inner.isEmpty()) {
        return items;
    }
    QString item;
    bool quoted = false;
    // Stays set from the opening quote to the next comma. This is how text after a closing quote
    // is noticed, as in ("a"b), and why a second quoted part in the same item is refused.
    bool wasQuoted = false;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < inner.size()) {
                item.append(inner[++i]);
            } else if (c == u'"') {
                quoted = false;
            } else {
                item.append(c);
            }
        } else if (c == u'"' && item.isEmpty() && !wasQuoted) {
            // A quote opens a quoted item only at its start; in a"b it is an ordinary character.
            quoted = wasQuoted = true;
        } else if (c == u',') {
            items.append(item);
            item.clear();
            wasQuoted = false;
        } else if (wasQuoted) {
            refuse(u"filter"_s, filterText, u"text after a quoted item"_s);
        } else {
            item.append(c);
        }
    }
    if (quoted) {
        refuse(u"filter"_s, filterText, u"unterminated quote"_s);
    }
    // The last item has no comma after it, so it is added here.
    items.append(item);
    return items;
}

// For "age=not.gte.18" the path is "age", negated is set, the operator is gte and the value "18".
// Only the first dot after the optional "not." separates, so "eq.1.5" keeps the value "1.5".
RestFilter filter(const QString &key, const QString &value)
{
    const QString text = key + u'=' + value;
    RestFilter parsed{.path = columnPath(key, u"filter"_s)};
    QStringView rest = value;
    if (rest.startsWith(u"not.")) {
        parsed.negated = true;
        rest = rest.mid(4);
    }
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0) {
        refuse(u"filter"_s, text, u"expected operator.value"_s);
    }
    const QStringView name = rest.left(dot);
    const QString operand = rest.mid(dot + 1).toString();
    const std::pair<QStringView, FilterOperator> operators[] = {
        {u"eq", FilterOperator::eq},   {u"neq", FilterOperator::neq}, {u"gt", FilterOperator::gt},
        {u"gte", FilterOperator::gte}, {u"lt", FilterOperator::lt},   {u"lte", FilterOperator::lte},
        {u"is", FilterOperator::is},   {u"in", FilterOperator::in},
    };
    const auto found = std::find_if(std::begin(operators), std::end(operators),
                                    [&name](const auto &entry) { return entry.first == name; });
    if (found == std::end(operators)) {
        refuse(u"filter"_s, text, u"unknown operator \"%1\""_s.arg(name));
    }
    parsed.op = found->second;
    if (parsed.op == FilterOperator::in) {
        parsed.values = listItems(operand, text);
    } else if (parsed.op == FilterOperator::is) {
        // Lower-cased before the check, so "is.NULL" passes, and the stored value is one of these
        // four words.
        parsed.value = operand.toLower();
        if (!QStringList{u"null"_s, u"true"_s, u"false"_s, u"unknown"_s}.contains(parsed.value)) {
            refuse(u"filter"_s, text, u"is takes null, true, false or unknown"_s);
        }
    } else {
        parsed.value = operand;
    }
    return parsed;
}

QList<RestOrder> orderTerms(const QString &value)
{
    QList<RestOrder> terms;
    for (const QString &term : value.split(u',')) {
        // "created.desc.nullslast" gives the path "created", descending, nulls last. The two
        // modifiers may come in either order, and a lone "desc" is a column name, because one part
        // is always left over.
        QStringList parts = term.trimmed().split(u'.');
        RestOrder parsed;
        // Modifiers come from the right; whatever is left is the column path.
        for (int modifiers = 0; modifiers < 2 && parts.size() > 1; ++modifiers) {
            // Refers to an element of parts, so it must not be used after removeLast.
            const QString &last = parts.last();
            if (last == u"asc"_s || last == u"desc"_s) {
                parsed.descending = last == u"desc"_s;
            } else if (last == u"nullsfirst"_s || last == u"nullslast"_s) {
                parsed.nullsFirst = last == u"nullsfirst"_s;
            } else {
                break;
            }
            parts.removeLast();
        }
        parsed.path = columnPath(parts.join(u'.'), u"order"_s);
        // A dot left in the column means an unknown modifier: "age.up" is refused with "up" named.
        // Dots inside a JSON key, as in "data->a.b", are fine.
        if (parsed.path.column.contains(u'.')) {
            refuse(u"order"_s, term, u"unknown ordering \"%1\""_s.arg(parts.last()));
        }
        terms.append(parsed);
    }
    return terms;
}

qint64 count(const QString &name, const QString &value)
{
    bool valid = false;
    const qint64 number = value.toLongLong(&valid);
    // Empty, non-numeric and overflowing texts fail the conversion; a leading plus sign would pass
    // it and is refused here.
    if (!valid || number < 0 || value.startsWith(u'+')) {
        refuse(name, value, u"expected a whole number, 0 or more"_s);
    }
    return number;
}

// Column names separated by commas, each as written or in double quotes (as standard clients
// send the columns of an insert).
QStringList columnList(const QString &what, const QString &value)
{
    QStringList columns;
    // Commas split before quotes are removed, so a quoted name cannot contain one: "a,b" in quotes
    // falls into two badly quoted halves and is refused.
    for (const QString &item : value.split(u',')) {
        QString name = item.trimmed();
        // The length check keeps a lone quote from serving as both the opening and the closing
        // one.
        if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
            name = name.mid(1, name.size() - 2);
        }
        if (name.isEmpty() || name.contains(u'"')) {
            refuse(what, value, u"a column name is empty or badly quoted"_s);
        }
        columns.append(name);
    }
    return columns;
}

} // namespace

QString ColumnPath::text() const
{
    QString written = column;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        written += (lastAsText && i == keys.size() - 1 ? u"->>"_s : u"->"_s) + keys[i];
    }
    return written;
}

RestQuery RestQuery::parse(const QByteArray &query)
{
    RestQuery parsed;
    for (const QByteArray &parameter : query.split('&')) {
        if (parameter.isEmpty()) {
            continue;
        }
        // Splitting happens on the raw bytes, before decoding, so "%26" and "%3D" inside a value
        // stay part of it. A parameter without an equals sign gets an empty value, which the
        // helpers then refuse.
        const qsizetype equals = parameter.indexOf('=');
        const QString key = decoded(parameter.left(equals < 0 ? parameter.size() : equals));
        const QString value = equals < 0 ? QString() : decoded(parameter.mid(equals + 1));
        if (key == u"select"_s) {
            // "*" is stored as no selection at all, not as a column of that name.
            parsed.select =
                value.trimmed() == u"*"_s ? std::nullopt : std::optional<QStringList>(columnList(u"select"_s, value));
        } else if (key == u"order"_s) {
            parsed.order = orderTerms(value);
        } else if (key == u"limit"_s) {
            // When a reserved key is repeated the last one counts, whereas filters accumulate.
            parsed.limit = count(u"limit"_s, value);
        } else if (key == u"offset"_s) {
            parsed.offset = count(u"offset"_s, value);
        } else if (key == u"on_conflict"_s) {
            parsed.onConflict = columnList(u"on_conflict"_s, value);
        } else if (key == u"columns"_s) {
            parsed.columns = columnList(u"columns"_s, value);
        } else {
            // A misspelt key is therefore not ignored: "limitt=5" is refused as a filter without
            // an operator.
            parsed.filters.append(filter(key, value));
        }
    }
    return parsed;
}

} // namespace velto::gateway
