#include "library_licenses.h"

#include "asset_bundle.h"
#include "license_registry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

struct LibraryLicense {
    const char16_t *name;
    const char16_t *asset;
};

constexpr std::array<LibraryLicense, 5> kLibraryLicenses{{
    {u"Qt", u"assets/licenses/qt.txt"},
    {u"QCoro", u"assets/licenses/qcoro.txt"},
    {u"SQLite", u"assets/licenses/sqlite.txt"},
    {u"libexif", u"assets/licenses/libexif.txt"},
    {u"QtKeychain", u"assets/licenses/qtkeychain.txt"},
}};

} // namespace

void registerLibraryLicenses(LicenseRegistry &registry, AssetBundle &bundle)
{
    for (const LibraryLicense &license : kLibraryLicenses) {
        const QString asset = QString::fromUtf16(license.asset);
        registry.add(LicenseEntry{
            .packages = {u"라이브러리 · "_s + QString::fromUtf16(license.name)},
            .text = [&bundle, asset] { return bundle.loadString(asset); },
        });
    }
}

void registerLibraryLicenses()
{
    registerLibraryLicenses(licenseRegistry(), rootAssetBundle());
}

} // namespace velto
