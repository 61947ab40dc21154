#pragma once

namespace velto {

class AssetBundle;
class LicenseRegistry;

// Adds the licences of the five fonts to the registry, in the font order, each under the package
// "글꼴 · " and its display name. Nothing is read until the licences page asks for a text.
void registerFontLicenses(LicenseRegistry &registry, AssetBundle &bundle);

// The same for the program's own registry and assets; called once at start-up.
void registerFontLicenses();

} // namespace velto
