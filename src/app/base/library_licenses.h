#pragma once

namespace velto {

class AssetBundle;
class LicenseRegistry;

// Adds the licences of the libraries the program links, as the build lists them, each under the
// package "라이브러리 · " and its name. Nothing is read until the licences page asks for a text.
void registerLibraryLicenses(LicenseRegistry &registry, AssetBundle &bundle);

// The same for the program's own registry and assets; called once at start-up.
void registerLibraryLicenses();

} // namespace velto
