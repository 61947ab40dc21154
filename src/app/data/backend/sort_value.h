#pragma once

#include <QJsonValue>
#include <QString>

namespace velto::backend {

// A column value made ready to order rows as the database does: false before true, numbers by
// value, time stamps that carry a zone by their moment, other texts by code point (as the "C"
// collation compares them), nulls after everything else. It is worked out once per row, so
// that comparing rows looks nothing up and parses nothing.
class SortValue
{
public:
    explicit SortValue(const QJsonValue &value);

    // Negative, zero or positive as `a` orders before, with or after `b`.
    [[nodiscard]] static int compare(const SortValue &a, const SortValue &b);

    [[nodiscard]] bool isNull() const { return m_kind == Kind::null; }
    // The value of a text or time stamp; empty for other kinds.
    [[nodiscard]] const QString &text() const { return m_text; }

private:
    // In the order the kinds sort among each other.
    enum class Kind { boolean, number, moment, text, other, null };

    Kind m_kind = Kind::null;
    double m_number = 0; // a number, or a boolean as 0 and 1
    qint64 m_moment = 0; // milliseconds since the epoch
    QString m_text;      // a text, or the text of a moment to tell apart stamps within a millisecond
};

} // namespace velto::backend
