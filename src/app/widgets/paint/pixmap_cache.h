#pragma once

#include <QCache>
#include <QPixmap>

#include <algorithm>

namespace velto {

// Pictures drawn once per key and kept within a memory bound, the least recently used going first
// (a picture costs its size in kibibytes).
template <typename Key>
class PixmapCache
{
public:
    explicit PixmapCache(qsizetype kibibytes) : m_cache(kibibytes) {}

    // The picture kept for the key, else the one `make` draws, kept from now on.
    template <typename Make>
    [[nodiscard]] QPixmap get(const Key &key, Make make)
    {
        if (const QPixmap *kept = m_cache.object(key))
            return *kept;
        QPixmap made = make();
        m_cache.insert(key, new QPixmap(made), std::max<qsizetype>(1, made.width() * made.height() * 4 / 1024));
        return made;
    }

private:
    QCache<Key, QPixmap> m_cache;
};

} // namespace velto
