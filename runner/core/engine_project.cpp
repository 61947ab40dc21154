/*
 * Joins the data folder's path with fixed file names to give the engine its paths; folder
 * `C:\app\data` gives `C:\app\data\assets`, so the path should come without a trailing separator.
 */
#include "engine_project.h"

namespace velto::host {

EngineProject engineProjectIn(const DataFolder &folder)
{
    const auto inFolder = [&folder](std::u16string_view name) {
        std::u16string path = folder.path;
        path += folder.separator;
        path += name;
        return path;
    };
    return EngineProject{
        .assetsPath = inFolder(kAssetFolderName),
        .icuDataPath = inFolder(kIcuDataFileName),
        .appLibraryPath = inFolder(kAppLibraryName),
        .entrypoint = {},
        .entrypointArguments = {},
    };
}

} // namespace velto::host
