/*
 * Builds birthdays from JSON numbers, tests whether one falls on a date, and words them for
 * display. A birthday has no year, so 29 February is always a possible day. birthdayOf gives only
 * valid birthdays; one built directly has to be tested with isValid().
 */
#include "birthday.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace velto {

int daysInMonthOfAnyYear(int month)
{
    switch (month) {
    case 2:
        return 29;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    // Also the answer for numbers that are no month, so isValid() checks the month's range itself.
    default:
        return 31;
    }
}

namespace {

// The whole part of a JSON number; none for anything else or for a number no int can hold.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // A fraction is dropped, not refused: 12.9 becomes 12.
    const double whole = std::trunc(value.toDouble());
    // Checked before the cast, which is undefined for a double outside int's range; the negated
    // form also turns NaN away.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace

bool Birthday::isValid() const
{
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonthOfAnyYear(month);
}

bool Birthday::isOn(const QDate &date) const
{
    // A birthday on 29 February falls on the 28th in 2023, but on the 29th in 2024.
    if (month == 2 && day == 29 && !QDate::isLeapYear(date.year()))
        return date.month() == 2 && date.day() == 28;
    return date.month() == month && date.day() == day;
}

QString Birthday::label() const
{
    return u"%1월 %2일"_s.arg(month).arg(day);
}

QString Birthday::toString() const
{
    return u"Birthday(%1/%2)"_s.arg(month).arg(day);
}

size_t qHash(const Birthday &birthday, size_t seed) noexcept
{
    return qHashMulti(seed, birthday.month, birthday.day);
}

QString BirthdayEntry::title() const
{
    return isMine ? u"내 생일이에요"_s : name + u" 님 생일이에요"_s;
}

std::optional<Birthday> birthdayOf(const QJsonValue &month, const QJsonValue &day)
{
    const std::optional<int> wholeMonth = wholeNumber(month);
    const std::optional<int> wholeDay = wholeNumber(day);
    if (!wholeMonth || !wholeDay)
        return std::nullopt;
    const Birthday birthday{.month = *wholeMonth, .day = *wholeDay};
    if (!birthday.isValid())
        return std::nullopt;
    return birthday;
}

} // namespace velto
