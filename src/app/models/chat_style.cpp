/*
 * Turns the ARGB numbers of a chat look into colours, applies partial changes to a look and mixes
 * a paler shade. An unset number stays unset on its way to a colour, so the fallback is left to
 * the caller. A change decides the four fields independently through one shared helper.
 */
#include "chat_style.h"

#include "base/optional_hash.h"

#include <cmath>

namespace velto {

namespace {

constexpr double kPaleAmount = 0.78;

std::optional<QColor> colorOf(const std::optional<quint32> &argb)
{
    if (!argb)
        return std::nullopt;
    // fromRgba keeps the alpha byte; building a QColor from the number directly would make it
    // opaque.
    return QColor::fromRgba(*argb);
}

template <typename T>
std::optional<T> changed(const std::optional<T> &current, const std::optional<T> &given, bool clear)
{
    if (clear)
        return std::nullopt;
    // An absent value means "leave as it is", so 'given' alone cannot ask for a field to be
    // emptied.
    return given ? given : current;
}

int lerpChannel(int from, int to)
{
    // From 200 toward 100: 200 - 78 = 122. With both ends in 0..255 the result stays there too.
    return static_cast<int>(std::lround(from + (to - from) * kPaleAmount));
}

} // namespace

std::optional<QColor> ChatStyle::backgroundColor() const
{
    return colorOf(background);
}

std::optional<QColor> ChatStyle::mineColor() const
{
    return colorOf(mine);
}

std::optional<QColor> ChatStyle::theirsColor() const
{
    return colorOf(theirs);
}

ChatStyle ChatStyle::copyWith(const ChatStyleChanges &changes) const
{
    return ChatStyle{
        .background = changed(background, changes.background, changes.clearBackground),
        .backgroundImage = changed(backgroundImage, changes.backgroundImage, changes.clearBackgroundImage),
        .mine = changed(mine, changes.mine, changes.clearMine),
        .theirs = changed(theirs, changes.theirs, changes.clearTheirs),
    };
}

size_t qHash(const ChatStyle &style, size_t seed) noexcept
{
    return qHashMulti(seed, hashOptional(style.background), hashOptional(style.backgroundImage),
                      hashOptional(style.mine), hashOptional(style.theirs));
}

QColor paleOf(const QColor &color, const QColor &toward)
{
    return QColor(lerpChannel(color.red(), toward.red()), lerpChannel(color.green(), toward.green()),
                  lerpChannel(color.blue(), toward.blue()), lerpChannel(color.alpha(), toward.alpha()));
}

} // namespace velto
