/*
 * Registers bundled font files on demand and remembers the outcome, so each family's folder is
 * read at most once per library object. Callers ask by the program's family name and get back the
 * name Qt knows the files by. Emoji take a separate path: the desktop's family is looked up first,
 * and the bundled folder is read only if that comes back empty.
 */
#include "font_library.h"

#include "base/asset_bundle.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QtDebug>

using namespace Qt::Literals::StringLiterals;

namespace velto {

FontLibrary::FontLibrary(QString folder, Register registerFile, FindColourEmoji findColourEmoji)
    : m_folder(std::move(folder)), m_register(std::move(registerFile)), m_findColourEmoji(std::move(findColourEmoji))
{
}

QStringList FontLibrary::addApplicationFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

bool FontLibrary::load(AppFont font)
{
    // Empty means not tried yet. Failure is remembered as well as success, so a missing folder is
    // warned about once and not searched again.
    std::optional<bool> &loaded = m_loaded[font];
    if (loaded)
        return *loaded;
    const QString family = font.spec().family;
    const QDir folder(m_folder + u'/' + family);
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    loaded = !files.isEmpty();
    if (files.isEmpty())
        qWarning() << "no font files in" << folder.path();
    for (const QString &file : files) {
        const QStringList fileFamilies = m_register(folder.filePath(file));
        if (fileFamilies.isEmpty()) {
            qWarning() << "cannot register the font file" << folder.filePath(file);
            loaded = false;
            // One bad file makes the result false, but the remaining files are still registered.
            continue;
        }
        // The first name is the typographic family; the others are per-weight legacy names.
        const QString &fileFamily = fileFamilies.front();
        m_fileFamilies[font] = fileFamily;
        // Files of several weights usually report the same family, so the check keeps the
        // substitution from being added once per file.
        if (fileFamily != family && !QFont::substitutes(family).contains(fileFamily))
            QFont::insertSubstitution(family, fileFamily);
    }
    return *loaded;
}

QString FontLibrary::loadFamily(const QString &family)
{
    for (const AppFont font : AppFont::values()) {
        // After a partial failure the program's name is returned, which can still reach the
        // registered files through the substitution.
        if (font.spec().family == family)
            return load(font) ? m_fileFamilies[font] : family;
    }
    return family;
}

QString FontLibrary::emojiFamily()
{
    // An empty string also counts as an answer, so a fruitless search is not repeated.
    if (m_emojiFamily)
        return *m_emojiFamily;
    m_emojiFamily = m_findColourEmoji();
    if (!m_emojiFamily->isEmpty())
        return *m_emojiFamily;
    const QDir folder(m_folder + u"/NotoEmoji"_s);
    for (const QString &file : folder.entryList({u"*.ttf"_s}, QDir::Files, QDir::Name)) {
        const QStringList families = m_register(folder.filePath(file));
        if (families.isEmpty())
            qWarning() << "cannot register the font file" << folder.filePath(file);
        else
            m_emojiFamily = families.front();
    }
    return *m_emojiFamily;
}

FontLibrary &appFontLibrary()
{
    // Built once, on the first call; the emoji family found here stays cached in the library.
    static FontLibrary library = [] {
        FontLibrary made(rootAssetBundle().path(u"assets/fonts"_s));
        // Before any text is drawn: a font engine made earlier would not fall back to the bundled font.
        made.emojiFamily();
        return made;
    }();
    return library;
}

} // namespace velto
