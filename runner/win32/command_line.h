#pragma once

#include <string>
#include <vector>

namespace velto {

// The process's arguments after the program name, in UTF-8, as the system splits its command line.
[[nodiscard]] std::vector<std::string> CommandLineArgsUtf8();

} // namespace velto
