#include "desktop_emoji_family.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace velto {

namespace {

struct PatternFree {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// An emoji of the first version, which every emoji font draws.
constexpr FcChar32 kEmoji = 0x1F600;

} // namespace

QString desktopColourEmojiFamily()
{
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8 *>("emoji:color=true")));
    if (!wanted)
        return {};
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // The best match whatever the desktop holds: the default text font where it has no emoji font.
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcBool colour = FcFalse;
    FcCharSet *characters = nullptr;
    FcChar8 *family = nullptr;
    if (!match || FcPatternGetBool(match.get(), FC_COLOR, 0, &colour) != FcResultMatch || !colour ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, kEmoji) ||
        FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family));
}

} // namespace velto
