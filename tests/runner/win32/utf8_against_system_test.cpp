// The core's UTF-8 rules held against the system's own conversion and command-line split.

#include "command_line.h"
#include "utf8_arguments.h"

#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

// The conversion as the host's routine does it on the system: count at most 32767 units, ask for
// the byte count with invalid characters rejected, then convert.
std::string systemWideToUtf8(const wchar_t *wide)
{
    if (wide == nullptr)
        return {};
    // Counting stops at the terminating zero or at the limit, whichever comes first, so longer
    // text is cut and not refused. A cut inside a surrogate pair leaves a lone half, which makes
    // the conversion below fail.
    const int units = static_cast<int>(wcsnlen(wide, velto::host::kMaxWideUnits));
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, units, nullptr, 0, nullptr, nullptr);
    // The system answers 0 for a failed conversion and for an input of no units, so both end as an
    // empty string.
    if (bytes == 0)
        return {};
    std::string utf8(bytes, '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, units, utf8.data(), bytes, nullptr, nullptr) == 0)
        return {};
    return utf8;
}

std::string coreWideToUtf8(const std::wstring &wide)
{
    // No length is passed, so the core has to find the end by the terminating zero that c_str()
    // supplies.
    return velto::host::wideToUtf8(reinterpret_cast<const char16_t *>(wide.c_str()));
}

std::wstring repeated(const std::wstring &piece, std::size_t times)
{
    std::wstring text;
    for (std::size_t at = 0; at < times; ++at)
        text += piece;
    return text;
}

TEST(Utf8AgainstSystem, ConvertsAsWideCharToMultiByteRejectingInvalidCharacters)
{
    const std::size_t most = velto::host::kMaxWideUnits;
    // The last inputs lie around the limit of 32767 units. With most - 1 letters the emoji's two
    // units take places 32767 and 32768, so the cut splits the pair and the result is empty; with
    // most - 2 letters the pair just fits. A text of emoji alone is split as well, because 32767
    // is odd.
    const std::vector<std::wstring> inputs{
        L"",
        L"--open",
        L"벨토 일정 2025-03-07",
        L"\u00E9\u4E2D\u0416",
        L"a\U0001F600b",
        std::wstring{L'a', wchar_t(0xD83D)},
        std::wstring{wchar_t(0xD83D), L'a'},
        std::wstring{wchar_t(0xDE00), L'a'},
        std::wstring{wchar_t(0xDE00), wchar_t(0xD83D)},
        repeated(L"a", most),
        repeated(L"a", most + 1),
        repeated(L"벨", most + 5),
        repeated(L"a", most - 1) + L"\U0001F600",
        repeated(L"a", most - 2) + L"\U0001F600",
        repeated(L"\U0001F600", most),
    };
    for (const std::wstring &input : inputs)
        EXPECT_EQ(coreWideToUtf8(input), systemWideToUtf8(input.c_str())) << "input of " << input.size() << " units";
}

TEST(Utf8AgainstSystem, SplitsAndConvertsTheArgumentsAsTheSystemDoes)
{
    // In the third line two backslashes before a quote give one backslash, and the quote then
    // groups words, so that piece becomes a\b c; the "" at its end is an empty argument. In the
    // last line the lone surrogate converts to an empty string, which still takes its place in the
    // list.
    const std::vector<std::wstring> commandLines{
        L"velto.exe",
        L"\"C:\\Program Files\\velto\\velto.exe\" velto://open \"two words\"",
        L"velto.exe 벨토 a\\\\\"b c\" d\\e \"\"",
        L"velto.exe \"unterminated argument",
        std::wstring(L"velto.exe a ") + wchar_t(0xD800) + L" b",
    };
    for (const std::wstring &line : commandLines) {
        int count = 0;
        wchar_t **split = CommandLineToArgvW(line.c_str(), &count);
        ASSERT_NE(split, nullptr);
        std::vector<std::string> expected;
        std::vector<std::u16string_view> arguments;
        for (int at = 0; at < count; ++at) {
            // The program's name at index 0 is handed to the core but not expected back, so the
            // core has to leave it out.
            if (at > 0)
                expected.push_back(systemWideToUtf8(split[at]));
            arguments.emplace_back(reinterpret_cast<const char16_t *>(split[at]));
        }
        EXPECT_EQ(velto::host::commandLineArgsUtf8(arguments), expected) << "line of " << line.size() << " units";
        // The views in arguments point into this block, so it is freed only after the core has
        // read them.
        LocalFree(split);
    }
}

// The host's own routine over this process's command line.
TEST(Utf8AgainstSystem, TheProcessArgumentsArriveAsTheirUtf8)
{
    int count = 0;
    wchar_t **split = CommandLineToArgvW(GetCommandLineW(), &count);
    ASSERT_NE(split, nullptr);
    std::vector<std::string> expected;
    for (int at = 1; at < count; ++at)
        expected.push_back(systemWideToUtf8(split[at]));
    // The expected strings are copies, so the block is no longer needed for the comparison.
    LocalFree(split);
    EXPECT_EQ(velto::CommandLineArgsUtf8(), expected);
}

} // namespace
