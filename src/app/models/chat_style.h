#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace velto {

// What ChatStyle::copyWith changes. A clear flag wins over a value given for the same field.
struct ChatStyleChanges {
    std::optional<quint32> background;
    std::optional<QString> backgroundImage;
    std::optional<quint32> mine;
    std::optional<quint32> theirs;
    bool clearBackground = false;
    bool clearBackgroundImage = false;
    bool clearMine = false;
    bool clearTheirs = false;
};

// The chosen look of the chat; every unset field falls back to the theme.
struct ChatStyle {
    std::optional<quint32> background;      // 32-bit ARGB
    std::optional<QString> backgroundImage; // file name in the local photo folder
    std::optional<quint32> mine;
    std::optional<quint32> theirs;

    [[nodiscard]] std::optional<QColor> backgroundColor() const;
    [[nodiscard]] std::optional<QColor> mineColor() const;
    [[nodiscard]] std::optional<QColor> theirsColor() const;

    // The only way to unset a field is its clear flag.
    [[nodiscard]] ChatStyle copyWith(const ChatStyleChanges &changes) const;

    friend bool operator==(const ChatStyle &, const ChatStyle &) = default;
};

[[nodiscard]] size_t qHash(const ChatStyle &style, size_t seed = 0) noexcept;

// The colour 78% of the way from color to toward, alpha included: a bubble colour paled toward the
// surface behind it.
[[nodiscard]] QColor paleOf(const QColor &color, const QColor &toward);

} // namespace velto
