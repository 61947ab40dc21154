#pragma once

#include <QString>

// Friend codes: the fixed prefix and four characters of A–Z and 0–9.
namespace velto {

inline constexpr int kFriendCodeLength = 4;

// The word before the hyphen, and the prefix every code starts with.
[[nodiscard]] QString friendCodeWord();
[[nodiscard]] QString friendCodePrefix();

// What is left of typed or pasted text as the characters after the prefix: upper case, white space
// gone, a leading prefix word (and then one hyphen) dropped, only A–Z and 0–9, at most four.
[[nodiscard]] QString cleanFriendCodeInput(const QString &text);

// A code split where the card colours it: before the first hyphen, and the hyphen with the rest.
// A code without a hyphen, or starting with one, is all head.
struct FriendCodeParts {
    QString head;
    QString tail;
};
[[nodiscard]] FriendCodeParts splitFriendCode(const QString &code);

} // namespace velto
