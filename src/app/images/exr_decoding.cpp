#include "exr_decoding.h"

#include "byte_cursor.h"
#include "picture_codecs.h"

namespace velto {

namespace {

// Walks the attributes of every header (name, type, size, value) by their sizes alone: the
// library allocates an attribute of a type it does not know at the size the file claims, before
// reading it. A multi-part file ends its list of headers with an empty one.
void requireHeadersWithinFile(const QByteArray &bytes)
{
    constexpr quint32 kMultipartFlag = 0x1000;
    ByteCursor cursor(bytes);
    cursor.skip(4);
    const bool multipart = (cursor.little<quint32>() & kMultipartFlag) != 0;
    // Reads a name or a type up to its zero; whether it had any letters.
    const auto text = [&cursor] {
        bool letters = false;
        while (cursor.little<quint8>() != 0)
            letters = true;
        return letters;
    };
    for (;;) {
        bool empty = true;
        while (text()) {
            static_cast<void>(text());
            cursor.skip(cursor.little<qint32>());
            empty = false;
        }
        if (!multipart || empty)
            return;
    }
}

} // namespace

QImage decodeExr(const QByteArray &bytes)
{
    requireHeadersWithinFile(bytes);
    // The library's own failures (damaged data, a header beyond the module's bounds) come back as
    // the failure.
    return decodedOrRaise(pictureCodecs().decodeExr(bytes));
}

} // namespace velto
