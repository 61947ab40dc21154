#include "library_licenses.h"

#include "asset_bundle.h"
#include "license_registry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr std::array<BundledLicense, 5> kLibraryLicenses{{
    {u"Qt", u"assets/licenses/qt.txt"},
    {u"QCoro", u"assets/licenses/qcoro.txt"},
    {u"SQLite", u"assets/licenses/sqlite.txt"},
    {u"libexif", u"assets/licenses/libexif.txt"},
    {u"QtKeychain", u"assets/licenses/qtkeychain.txt"},
}};

} // namespace

void registerLibraryLicenses(LicenseRegistry &registry, AssetBundle &bundle)
{
    addBundledLicenses(registry, bundle, u"라이브러리"_s, kLibraryLicenses);
}

void registerLibraryLicenses()
{
    registerLibraryLicenses(licenseRegistry(), rootAssetBundle());
}

} // namespace velto
