// The executable's resources: its icon, version block and manifest.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kIconGroup = 101;

// velto.exe lies beside this test.
std::wstring programPath()
{
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // Only the test's own file name is cut off, so the result does not depend on the working
    // folder.
    return folder.substr(0, folder.find_last_of(L'\\')) + L"\\velto.exe";
}

class ProgramResources : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running with a null module.
    void SetUp() override { ASSERT_NE(m_program, nullptr) << "velto.exe not found beside the test"; }
    void TearDown() override
    {
        if (m_program != nullptr)
            FreeLibrary(m_program);
    }

    // Gives the raw bytes of a resource, zero bytes included, or an empty string when there is no
    // such resource. The bytes are copied, so the result does not depend on the module staying
    // loaded.
    std::string resourceText(LPCWSTR name, LPCWSTR type) const
    {
        const HRSRC found = FindResourceW(m_program, name, type);
        if (found == nullptr)
            return {};
        const auto *bytes = static_cast<const char *>(LockResource(LoadResource(m_program, found)));
        return std::string(bytes, SizeofResource(m_program, found));
    }

    // Loaded as data only: no code of velto.exe runs, while the resource functions still accept
    // the handle. The member is set when the fixture is constructed, before SetUp checks it.
    HMODULE m_program = LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

TEST_F(ProgramResources, HasOne256PixelIconStoredAsPngInGroup101)
{
    const std::string group = resourceText(MAKEINTRESOURCEW(kIconGroup), RT_GROUP_ICON);
    // An icon group is a 6-byte header followed by a 14-byte entry for each image, so 20 bytes are
    // the least that holds one. The reads up to index 19 depend on this check.
    ASSERT_GE(group.size(), 6u + 14u);
    EXPECT_EQ(static_cast<unsigned char>(group[4]), 1u) << "one image";
    // Width and height have one byte each, so 256 does not fit and is stored as 0.
    EXPECT_EQ(static_cast<unsigned char>(group[6]), 0u) << "256 pixels wide";
    EXPECT_EQ(static_cast<unsigned char>(group[7]), 0u) << "256 pixels high";
    // Bytes 18 and 19 hold the number of the image's own resource, low byte first: 05 00 would be
    // 5, and the RT_ICON resource 5 would hold the picture.
    const int imageId = static_cast<unsigned char>(group[18]) | (static_cast<unsigned char>(group[19]) << 8);
    const std::string image = resourceText(MAKEINTRESOURCEW(imageId), RT_ICON);
    EXPECT_EQ(image.substr(0, 4), "\x89PNG");
}

TEST_F(ProgramResources, HasTheManifestWithPerMonitorDpiAwareness)
{
    // Number 1 is where Windows looks for the manifest of an executable.
    const std::string manifest = resourceText(MAKEINTRESOURCEW(1), RT_MANIFEST);
    for (const char *part :
         {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

TEST_F(ProgramResources, HasTheVersionBlock)
{
    const std::wstring path = programPath();
    DWORD ignored = 0;
    std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &size));
    // The version has four 16-bit parts, two to a DWORD with the earlier one in the high half, and
    // MAKELONG takes the low half first. MAKELONG(0, 1) is therefore 1.0 and MAKELONG(1, 0) is
    // 0.1, together 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));
    const struct {
        const wchar_t *name;
        const wchar_t *value;
    } strings[] = {{L"CompanyName", L"com.velto"}, {L"FileDescription", L"velto"},      {L"FileVersion", L"1.0.0+1"},
                   {L"InternalName", L"velto"},    {L"OriginalFilename", L"velto.exe"}, {L"ProductName", L"velto"},
                   {L"ProductVersion", L"1.0.0+1"}};
    for (const auto &expected : strings) {
        wchar_t *value = nullptr;
        // The strings lie in a table named by language and code page in hexadecimal: 0409 is US
        // English and 04e4 is 1252.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904e4\\") + expected.name;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void **>(&value), &size))
            << "no " << std::string(expected.name, expected.name + wcslen(expected.name));
        EXPECT_STREQ(value, expected.value);
    }
}

} // namespace
