#include "psd_file.h"

#include "byte_cursor.h"
#include "image_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr quint16 kExifResource = 1058;
constexpr int kMaxChannels = 56;

[[nodiscard]] bool knownMode(quint16 mode)
{
    return mode <= 4 || (mode >= 7 && mode <= 9);
}

// The next section: its length, then as many bytes.
[[nodiscard]] QByteArrayView section(ByteCursor &cursor, bool wide)
{
    const qint64 length = wide ? qint64(cursor.big<quint64>() & 0x7FFFFFFFFFFFFFFF) : cursor.big<quint32>();
    return cursor.take(length);
}

} // namespace

PsdFile psdFileOf(QByteArrayView bytes)
{
    ByteCursor cursor(bytes);
    cursor.skip(4); // "8BPS"
    const quint16 version = cursor.big<quint16>();
    if (version != 1 && version != 2)
        throw ImageFormatError(u"a Photoshop document of an unknown version"_s);
    cursor.skip(6);
    PsdFile file;
    file.large = version == 2;
    file.channels = cursor.big<quint16>();
    file.height = cursor.big<quint32>();
    file.width = cursor.big<quint32>();
    file.depth = cursor.big<quint16>();
    const quint16 mode = cursor.big<quint16>();
    if (file.channels < 1 || file.channels > kMaxChannels || !knownMode(mode) ||
        !(file.depth == 1 || file.depth == 8 || file.depth == 16 || file.depth == 32))
        throw ImageFormatError(u"a Photoshop header with impossible values"_s);
    file.mode = PsdMode(mode);
    file.colourModeData = section(cursor, false);
    file.resources = section(cursor, false);
    static_cast<void>(section(cursor, file.large)); // layers and masks: the merged image is all we show
    file.imageData = cursor.take(cursor.remaining());
    return file;
}

QByteArray psdExif(QByteArrayView bytes)
{
    try {
        ByteCursor resources(psdFileOf(bytes).resources);
        while (resources.remaining() > 0) {
            if (resources.take(4) != "8BIM")
                return {};
            const quint16 id = resources.big<quint16>();
            const quint8 nameLength = resources.big<quint8>();
            // The name with its length byte is padded to an even size, and so is the data.
            resources.skip(nameLength + ((nameLength + 1) % 2));
            const quint32 size = resources.big<quint32>();
            const QByteArrayView data = resources.take(size);
            if (id == kExifResource)
                return data.toByteArray();
            resources.skip(qMin<qint64>(size % 2, resources.remaining()));
        }
    } catch (const ImageFormatError &) {
        // A damaged document has no taken time; whether its pixels can be read is the decoder's to say.
    }
    return {};
}

} // namespace velto
