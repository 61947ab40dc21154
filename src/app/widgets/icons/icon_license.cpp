/*
 * The text is loaded by a callback that holds the bundle by reference, so the bundle must live as
 * long as the entry may be read.
 */
#include "icon_license.h"

#include "base/asset_bundle.h"
#include "base/license_registry.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

void registerIconLicense(LicenseRegistry &registry, AssetBundle &bundle)
{
    registry.add(LicenseEntry{
        .packages = {u"아이콘 · Material Icons"_s},
        .text = [&bundle] { return bundle.loadString(u"assets/icons/LICENSE.txt"_s); },
    });
}

void registerIconLicense()
{
    registerIconLicense(licenseRegistry(), rootAssetBundle());
}

} // namespace velto
