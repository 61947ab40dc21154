/*
 * Puts the bundled font licences into a licence registry under one shared heading. The overload
 * without arguments only supplies the program's own registry and asset bundle to the other one.
 */
#include "font_licenses.h"

#include "base/asset_bundle.h"
#include "base/license_registry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The size is written out: more rows than it says do not compile, and fewer leave empty entries at
// the end.
constexpr std::array<BundledLicense, 6> kFontLicenses{{
    {u"고운바탕 (Gowun Batang)", u"assets/fonts/licenses/GowunBatang-OFL.txt"},
    {u"Pretendard", u"assets/fonts/licenses/Pretendard-OFL.txt"},
    {u"썬플라워 (Sunflower)", u"assets/fonts/licenses/Sunflower-OFL.txt"},
    {u"송명 (Song Myung)", u"assets/fonts/licenses/SongMyung-OFL.txt"},
    {u"개구 (Gaegu)", u"assets/fonts/licenses/Gaegu-OFL.txt"},
    {u"Noto Emoji", u"assets/fonts/licenses/NotoEmoji-OFL.txt"},
}};

} // namespace

void registerFontLicenses(LicenseRegistry &registry, AssetBundle &bundle)
{
    addBundledLicenses(registry, bundle, u"글꼴"_s, kFontLicenses);
}

void registerFontLicenses()
{
    registerFontLicenses(licenseRegistry(), rootAssetBundle());
}

} // namespace velto
