/*
 * Converts UTF-16 text, and an already split command line, to UTF-8. The pointer overload measures
 * its text and passes a view on to the other overload, which cuts it, joins surrogate pairs into
 * code points and has them appended as one to four bytes. The command line's arguments go through
 * that same conversion one by one.
 */
#include "utf8_arguments.h"

#include <algorithm>
#include <iterator>

namespace velto::host {

namespace {

constexpr bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The size of the code picks the byte count: 0x20AC takes the three-byte branch and gives E2 82
// AC.
void appendUtf8(std::string &out, char32_t code)
{
    const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string wideToUtf8(std::u16string_view wide)
{
    wide = wide.substr(0, std::min(wide.size(), kMaxWideUnits));
    std::string utf8;
    // Three bytes per unit is the upper bound, since a surrogate pair needs four bytes for its two
    // units.
    utf8.reserve(wide.size() * 3);
    for (std::size_t at = 0; at < wide.size(); ++at) {
        char32_t code = wide[at];
        if (isLowSurrogate(code))
            return {};
        if (isHighSurrogate(code)) {
            if (at + 1 == wide.size() || !isLowSurrogate(wide[at + 1]))
                return {};
            // Takes the low half too, so the loop skips it: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (wide[++at] - 0xDC00);
        }
        appendUtf8(utf8, code);
    }
    return utf8;
}

std::string wideToUtf8(const char16_t *wide)
{
    if (wide == nullptr)
        return {};
    std::size_t length = 0;
    // The limit is tested before the unit is read, so the scan stops there even without a NUL.
    while (length < kMaxWideUnits && wide[length] != u'\0')
        ++length;
    return wideToUtf8(std::u16string_view(wide, length));
}

std::vector<std::string> commandLineArgsUtf8(const std::optional<std::vector<std::u16string_view>> &split)
{
    std::vector<std::string> arguments;
    // An empty list must leave here: size() - 1 would wrap around and begin() + 1 would pass the
    // end.
    if (!split || split->empty())
        return arguments;
    arguments.reserve(split->size() - 1);
    std::transform(split->begin() + 1, split->end(), std::back_inserter(arguments),
                   [](std::u16string_view argument) { return wideToUtf8(argument); });
    return arguments;
}

} // namespace velto::host
