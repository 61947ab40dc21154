/*
 * Checks that engineProjectIn joins a folder, the separator given with it and fixed file names
 * into the engine's paths, and that it leaves the entry point and its arguments empty.
 */
#include "engine_project.h"

#include <gtest/gtest.h>

namespace {

using namespace velto::host;

TEST(EngineProject, NamesTheDataFilesInTheFolder)
{
    const EngineProject project = engineProjectIn({.path = std::u16string(kDataFolderName), .separator = u'\\'});
    EXPECT_EQ(project.assetsPath, u"data\\assets");
    EXPECT_EQ(project.icuDataPath, u"data\\icudtl.dat");
    EXPECT_EQ(project.appLibraryPath, u"data\\app.so");
    EXPECT_TRUE(project.entrypoint.empty());
    EXPECT_TRUE(project.entrypointArguments.empty());
}

TEST(EngineProject, KeepsAnAbsoluteFolderAndItsSeparator)
{
    // The separator comes from the argument, not from the system running the test, so both path
    // styles are checked on either one.
    const EngineProject windows = engineProjectIn({.path = u"C:\\Program Files\\velto\\data", .separator = u'\\'});
    EXPECT_EQ(windows.appLibraryPath, u"C:\\Program Files\\velto\\data\\app.so");
    const EngineProject linux = engineProjectIn({.path = u"/usr/lib/velto", .separator = u'/'});
    EXPECT_EQ(linux.appLibraryPath, u"/usr/lib/velto/app.so");
    EXPECT_EQ(linux.assetsPath, u"/usr/lib/velto/assets");
}

} // namespace
