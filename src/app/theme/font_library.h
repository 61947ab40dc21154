#pragma once

#include "models/app_font.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace velto {

// Registers the font files with Qt, one family at a time and only when it is first asked for, so
// that start-up reads the chosen font alone. Each family's files lie in a folder of the family's
// name; the files call themselves "Gowun Batang" or "Song Myung", so the program's family name is
// made to reach theirs here, and nowhere else.
class FontLibrary
{
public:
    // Registers one file; gives the families it holds, none when it failed.
    using Register = std::function<QStringList(const QString &path)>;

    explicit FontLibrary(QString folder, Register registerFile = addApplicationFont);

    // Whether the font's files are registered; registers them the first time.
    bool load(AppFont font);
    // load() for the font of that family, and the family its files call themselves, which Qt finds
    // straight away; a family of none of the five is left alone and given back as it is.
    QString loadFamily(const QString &family);

    // Registers the bundled emoji font once, so that emoji never show as empty boxes, unless the
    // system draws emoji itself: a colour emoji font of the system's would lose to it. Gives
    // whether the bundled font is registered.
    bool loadEmoji(bool systemDrawsEmoji);
    // Whether the system's own emoji family has a glyph for an emoji.
    [[nodiscard]] static bool systemDrawsEmoji();

    [[nodiscard]] static QStringList addApplicationFont(const QString &path);

private:
    QString m_folder;
    Register m_register;
    std::array<std::optional<bool>, AppFont::values().size()> m_loaded;
    std::array<QString, AppFont::values().size()> m_fileFamilies;
    std::optional<bool> m_emoji;
};

// The library over the program's assets/fonts folder, its emoji font loaded where needed.
[[nodiscard]] FontLibrary &appFontLibrary();

} // namespace velto
