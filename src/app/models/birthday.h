#pragma once

#include <QDate>
#include <QHashFunctions>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace velto {

// A month and day without a year.
struct Birthday {
    int month = 0;
    int day = 0;

    // 29 February counts as valid: it is a real birthday.
    [[nodiscard]] bool isValid() const;
    // In years without 29 February that birthday falls on 28 February.
    [[nodiscard]] bool isOn(const QDate &date) const;
    // "3월 3일"
    [[nodiscard]] QString label() const;
    // "Birthday(3/3)"
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Birthday &, const Birthday &) = default;
};

[[nodiscard]] size_t qHash(const Birthday &birthday, size_t seed = 0) noexcept;

// One row of the birthday list. Rows are not compared by content.
struct BirthdayEntry {
    QString name;
    Birthday birthday;
    bool isMine = false;

    [[nodiscard]] QString title() const;
};

// The days a birthday month offers: 29 for February, since no year is involved.
[[nodiscard]] int daysInMonthOfAnyYear(int month);

// A birthday from two stored values: both must be numbers (fractions cut toward zero) that form a
// valid month and day. Texts such as "2" do not count.
[[nodiscard]] std::optional<Birthday> birthdayOf(const QJsonValue &month, const QJsonValue &day);

} // namespace velto
