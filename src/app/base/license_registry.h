#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace velto {

// One licence for the licences page: the packages it covers and its text, read only when asked for.
struct LicenseEntry {
    QStringList packages;
    std::function<QString()> text; // may throw, e.g. AssetLoadError
};

// The licences of what the program carries, in the order they were added.
class LicenseRegistry
{
public:
    void add(LicenseEntry entry) { m_entries.append(std::move(entry)); }
    [[nodiscard]] const QList<LicenseEntry> &entries() const { return m_entries; }

private:
    QList<LicenseEntry> m_entries;
};

class AssetBundle;

// A licence text the program carries among its assets.
struct BundledLicense {
    const char16_t *name;
    const char16_t *asset;
};

// Adds each licence under the package `kind` + " · " + its name; a text is read from `bundle` only
// when the licences page asks for it.
void addBundledLicenses(LicenseRegistry &registry, AssetBundle &bundle, const QString &kind,
                        std::span<const BundledLicense> licenses);

// The program's registry, which the licences page lists.
[[nodiscard]] LicenseRegistry &licenseRegistry();

} // namespace velto
