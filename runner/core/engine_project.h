#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velto::host {

// The folder the host tells the engine about, next to the executable.
inline constexpr std::u16string_view kDataFolderName = u"data";
inline constexpr std::u16string_view kAssetFolderName = u"assets";
inline constexpr std::u16string_view kIcuDataFileName = u"icudtl.dat";
inline constexpr std::u16string_view kAppLibraryName = u"app.so";

// A folder and the separator its platform joins paths with.
struct DataFolder {
    std::u16string path;
    char16_t separator = u'\\';
};

// What the host tells the engine at start: where the application's files lie and what its entry
// point gets. The paths are UTF-16 as the Windows engine takes them.
struct EngineProject {
    std::u16string assetsPath;
    std::u16string icuDataPath;
    std::u16string appLibraryPath;
    // Empty: the application's default entry point.
    std::string entrypoint;
    std::vector<std::string> entrypointArguments;
};

// The project of the files in `folder`, with no entry-point arguments yet.
[[nodiscard]] EngineProject engineProjectIn(const DataFolder &folder);

} // namespace velto::host
