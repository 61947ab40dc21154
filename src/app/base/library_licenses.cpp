/*
 * Hands the build's library list to addBundledLicenses, for a given registry or the program's own.
 */
#include "library_licenses.h"

#include "asset_bundle.h"
#include "library_license_list.h"
#include "license_registry.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

void registerLibraryLicenses(LicenseRegistry &registry, AssetBundle &bundle)
{
    addBundledLicenses(registry, bundle, u"라이브러리"_s, libraryLicenseList);
}

void registerLibraryLicenses()
{
    // A second call would append every library again.
    registerLibraryLicenses(licenseRegistry(), rootAssetBundle());
}

} // namespace velto
