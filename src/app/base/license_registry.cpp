/*
 * Turns bundled licence records into registry entries that load their text on each request, and
 * holds the program's one registry.
 */
#include "license_registry.h"

#include "asset_bundle.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

void addBundledLicenses(LicenseRegistry &registry, AssetBundle &bundle, const QString &kind,
                        std::span<const BundledLicense> licenses)
{
    for (const BundledLicense &license : licenses) {
        const QString asset = QString::fromUtf16(license.asset);
        // `bundle` is captured by reference, so it must outlive the entry; the asset name is
        // copied.
        registry.add(LicenseEntry{
            .packages = {kind + u" · "_s + QString::fromUtf16(license.name)},
            .text = [&bundle, asset] { return bundle.loadString(asset); },
        });
    }
}

LicenseRegistry &licenseRegistry()
{
    static LicenseRegistry registry;
    return registry;
}

} // namespace velto
