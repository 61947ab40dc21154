#pragma once

#include "base/named_enum.h"
#include "event.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <array>

namespace velto {

// How a new entry repeats. The rule is expanded into dates when the entry is saved, never stored.
class RepeatKind : public NamedEnum<RepeatKind>
{
public:
    enum Value : quint8 { none, daily, weekly, monthly, yearly };

    static constexpr EnumTable<Value, 5> table{{
        {none, u"none", u"반복 안 함"},
        {daily, u"daily", u"매일"},
        {weekly, u"weekly", u"매주"},
        {monthly, u"monthly", u"매월"},
        {yearly, u"yearly", u"매년"},
    }};

    constexpr RepeatKind(Value value = none) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // What the editor offers, in its order; `none` is the state with no choice made.
    static constexpr std::array<Value, 4> choices{daily, weekly, monthly, yearly};

private:
    Value m_value;
};

struct RepeatRule {
    RepeatKind kind = RepeatKind::none;
    QSet<int> weekdays; // 1 = Monday .. 7 = Sunday; weekly only
    QDate until;        // the last date a copy may fall on
};

// Every date the rule gives: the start first, ascending, at most 100 dates.
[[nodiscard]] QList<QDate> repeatDates(const QDate &start, const RepeatRule &rule);

// A fresh copy of the entry on the given date, keeping its times of day and its span of days; an
// all-day copy starts and ends as its days begin. The copy is not done and has no run times.
[[nodiscard]] Event copyToDate(const Event &entry, const QDate &date, const QString &id, const QString &seriesId);

} // namespace velto
