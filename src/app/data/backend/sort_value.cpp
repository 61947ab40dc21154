/*
 * Classifies a JSON value once and then compares two such values by kind first and by content
 * second. The constructor fills only the fields its kind needs, and compare() reads just those.
 * Texts are compared by code point although QString holds UTF-16 units.
 */
#include "sort_value.h"

#include "moment_text.h"

#include <algorithm>
#include <optional>

namespace velto::backend {

namespace {

template <typename T>
int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// UTF-16 code units ranked so that they sort as the code points they encode: the surrogates,
// which carry the characters past U+FFFF, go after U+E000…U+FFFF.
char16_t codePointRank(QChar unit)
{
    // Surrogates D800–DFFF move to F800–FFFF, and E000–FFFF move down to D800–F7FF. So U+FF5E
    // ranks as F75E, below U+1F600, whose first unit D83D ranks as F83D.
    const char16_t value = unit.unicode();
    if (unit.isSurrogate())
        return char16_t(value + 0x2000);
    return value >= 0xE000 ? char16_t(value - 0x800) : value;
}

int compareCodePoints(QStringView a, QStringView b)
{
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One text is a prefix of the other or they are equal, so the shorter goes first.
    if (left == a.end() || right == b.end())
        return threeWay(a.size(), b.size());
    return threeWay(codePointRank(*left), codePointRank(*right));
}

} // namespace

SortValue::SortValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        m_kind = Kind::boolean;
        m_number = value.toBool() ? 1 : 0;
        break;
    case QJsonValue::Double:
        m_kind = Kind::number;
        m_number = value.toDouble();
        break;
    case QJsonValue::String:
        m_text = value.toString();
        if (const std::optional<qint64> moment = momentOf(m_text)) {
            m_kind = Kind::moment;
            m_moment = *moment;
        } else {
            m_kind = Kind::text;
        }
        break;
    case QJsonValue::Array:
    case QJsonValue::Object:
        m_kind = Kind::other;
        break;
    // A column missing from the row arrives as Undefined and sorts like a null.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        m_kind = Kind::null;
        break;
    }
}

int SortValue::compare(const SortValue &a, const SortValue &b)
{
    // The enumerators' order decides here, so the number 3 goes before the text "1".
    if (a.m_kind != b.m_kind)
        return threeWay(a.m_kind, b.m_kind);
    switch (a.m_kind) {
    case Kind::boolean:
    case Kind::number:
        return threeWay(a.m_number, b.m_number);
    case Kind::moment:
        if (a.m_moment != b.m_moment)
            return threeWay(a.m_moment, b.m_moment);
        return compareCodePoints(a.m_text, b.m_text);
    case Kind::text:
        return compareCodePoints(a.m_text, b.m_text);
    case Kind::other:
    // Two arrays or objects tie whatever they contain, as do two nulls.
    case Kind::null:
        return 0;
    }
    return 0;
}

} // namespace velto::backend
