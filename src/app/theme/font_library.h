#pragma once

#include "desktop_emoji_family.h"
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
    // The family of the desktop's colour emoji font, empty when it has none.
    using FindColourEmoji = std::function<QString()>;

    explicit FontLibrary(QString folder, Register registerFile = addApplicationFont,
                         FindColourEmoji findColourEmoji = desktopColourEmojiFamily);

    // Whether the font's files are registered; registers them the first time.
    bool load(AppFont font);
    // load() for the font of that family, and the family its files call themselves, which Qt finds
    // straight away; a family of none of the five is left alone and given back as it is.
    QString loadFamily(const QString &family);

    // The family emoji are drawn in: the desktop's colour emoji font where it has one, else the
    // bundled one-colour font, registered the first time, so that emoji never show as empty boxes;
    // empty when neither is there.
    QString emojiFamily();

    [[nodiscard]] static QStringList addApplicationFont(const QString &path);

private:
    QString m_folder;
    Register m_register;
    std::array<std::optional<bool>, AppFont::values().size()> m_loaded;
    std::array<QString, AppFont::values().size()> m_fileFamilies;
    FindColourEmoji m_findColourEmoji;
    std::optional<QString> m_emojiFamily;
};

// The library over the program's assets/fonts folder, its emoji family found (and the bundled
// font registered where needed) before any text is drawn.
[[nodiscard]] FontLibrary &appFontLibrary();

} // namespace velto
