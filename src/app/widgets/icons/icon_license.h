#pragma once

namespace velto {

class AssetBundle;
class LicenseRegistry;

// Adds the licence of the Material icons to the registry, under the package "아이콘 · Material
// Icons". Nothing is read until the licences page asks for the text.
void registerIconLicense(LicenseRegistry &registry, AssetBundle &bundle);

// The same for the program's own registry and assets; called once at start-up.
void registerIconLicense();

} // namespace velto
