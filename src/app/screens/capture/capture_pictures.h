#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <vector>

namespace velto {

// The held pictures, each decoded once: the capture views are made anew on every change while
// the same byte arrays are handed round, so a picture is known by its bytes object, not by its
// content. Kept by the capture screen and trimmed to the pictures it still holds.
class CapturePictures
{
public:
    // The picture's pixel size from its header alone; invalid when it cannot be read.
    [[nodiscard]] QSize sizeOf(const QByteArray &bytes);
    // The picture for drawing, no longer on its longer side than a panel needs; null when it cannot
    // be decoded.
    [[nodiscard]] QImage imageOf(const QByteArray &bytes);
    // Forgets the pictures that are not among `held`.
    void keepOnly(const QList<QByteArray> &held);

private:
    struct Entry {
        // Held here too, so that its storage, and with it the key, cannot pass to another picture.
        QByteArray bytes;
        QSize size;
        bool sizeRead = false;
        QImage image;
        bool imageRead = false;
    };

    [[nodiscard]] Entry &entryOf(const QByteArray &bytes);

    std::vector<Entry> m_entries;
};

} // namespace velto
