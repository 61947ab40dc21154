#pragma once

#include "row_change.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

namespace velto::gateway {

// A subscription filter "column=eq.value": rows whose column, as text, equals the value. The
// value is read as Supabase Realtime reads it: as written, or in double quotes (needed for a
// comma) with backslash escapes; never percent-decoded.
struct ChangeFilter {
    QString column;
    QString value;

    // Nothing when the text is not of that form (the only operator served is "eq").
    [[nodiscard]] static std::optional<ChangeFilter> parse(const QString &text);
};

// One entry of a join's "postgres_changes": which changes of which table a channel wants.
struct ChangeBinding {
    qint64 id = 0;
    QString event; // "*", "INSERT", "UPDATE" or "DELETE"
    QString schema;
    QString table; // empty: every published table of the schema
    std::optional<ChangeFilter> filter;
    QJsonObject requested; // as the client sent it; echoed back with the id

    // The entry, or why it cannot be served.
    [[nodiscard]] static std::variant<ChangeBinding, QString> parse(const QJsonValue &entry, qint64 id);

    // Whether the change is of the event and table asked for, before its row is looked at.
    [[nodiscard]] bool wants(const RowChange &change) const;
    // The same, and the shown row passes the filter.
    [[nodiscard]] bool matches(const RowChange &change) const;
};

} // namespace velto::gateway
