/*
 * Splits the process's command line with the system's parser and hands the pieces on for
 * conversion, or an empty optional when the split fails.
 */
#include "command_line.h"

#include "utf8_arguments.h"

#include <windows.h>

#include <shellapi.h>

#include <optional>

namespace velto {

std::vector<std::string> CommandLineArgsUtf8()
{
    int count = 0;
    wchar_t **split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (split == nullptr)
        return host::commandLineArgsUtf8(std::nullopt);
    std::vector<std::u16string_view> arguments;
    for (int at = 0; at < count; ++at)
        arguments.emplace_back(reinterpret_cast<const char16_t *>(split[at]));
    // The views point into split, so the conversion must come before LocalFree.
    std::vector<std::string> utf8 = host::commandLineArgsUtf8(arguments);
    LocalFree(split);
    return utf8;
}

} // namespace velto
