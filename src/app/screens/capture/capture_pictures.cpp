/*
 * Caches what was read from encoded pictures. sizeOf and imageOf both find or add an entry through
 * entryOf, then fill their own part of it on first use. A failed read is remembered as well and
 * not tried again.
 */
#include "capture_pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace velto {

namespace {
// Room for the wide layout's panel on a dense screen; a held picture is at most 1600 px long.
constexpr int kLongestSide = 1200;

// Compares the storage address and length, which is quick for large pictures. Equal bytes in two
// separate arrays count as two pictures.
[[nodiscard]] bool same(const QByteArray &a, const QByteArray &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}
} // namespace

// The reference holds until an entry is next added or removed, as the vector may then move its
// contents.
CapturePictures::Entry &CapturePictures::entryOf(const QByteArray &bytes)
{
    const auto found = std::ranges::find_if(m_entries, [&](const Entry &entry) { return same(entry.bytes, bytes); });
    if (found != m_entries.end())
        return *found;
    return m_entries.emplace_back(Entry{.bytes = bytes});
}

QSize CapturePictures::sizeOf(const QByteArray &bytes)
{
    Entry &entry = entryOf(bytes);
    if (!entry.sizeRead) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        entry.size = reader.canRead() ? reader.size() : QSize();
        entry.sizeRead = true;
    }
    return entry.size;
}

QImage CapturePictures::imageOf(const QByteArray &bytes)
{
    Entry &entry = entryOf(bytes);
    if (!entry.imageRead) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        // Larger pictures are scaled while decoding: 1600 by 900 becomes 1200 by 675. Smaller ones
        // are never enlarged.
        if (full.isValid() && std::max(full.width(), full.height()) > kLongestSide)
            reader.setScaledSize(full.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio));
        entry.image = reader.read();
        entry.imageRead = true;
    }
    return entry.image;
}

// An empty `held` list clears the whole cache.
void CapturePictures::keepOnly(const QList<QByteArray> &held)
{
    std::erase_if(m_entries, [&](const Entry &entry) {
        return std::ranges::none_of(held, [&](const QByteArray &bytes) { return same(entry.bytes, bytes); });
    });
}

} // namespace velto
