#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::host {

// The longest input the host converts; longer text is cut to this many UTF-16 units.
inline constexpr std::size_t kMaxWideUnits = 32767;

// UTF-8 of the first kMaxWideUnits units of `wide`. Any unpaired surrogate, also one left by the
// cut, makes the whole result empty: the system's conversion rejects invalid characters the same way.
[[nodiscard]] std::string wideToUtf8(std::u16string_view wide);

// The same for a NUL-terminated text; a null pointer gives "".
[[nodiscard]] std::string wideToUtf8(const char16_t *wide);

// The arguments after the program name, each in UTF-8, from the command line as the system split
// it (none when the split failed, which gives no arguments). An argument that cannot be converted
// becomes "" and keeps its place.
[[nodiscard]] std::vector<std::string>
commandLineArgsUtf8(const std::optional<std::vector<std::u16string_view>> &split);

} // namespace velto::host
