/*
 * Writes a PVR file for the tests: a fixed 52-byte little-endian header, then metadata, then
 * texels, with one surface, face and level. Sizes and texels are written as given and never
 * compared, so a test can make a header that does not match its data.
 */
#include "pvr_textures.h"

#include <QtEndian>

#include <cstring>

namespace velto::test {

namespace {

template <typename T>
void appendLittle(QByteArray &bytes, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(T));
}

} // namespace

// Example: "rgb" with {5, 6, 5} gives 0x0005060500626772, 'r' being the lowest byte. A fifth name
// would run into the widths.
quint64 PvrTexture::pixelFormatOf(const char *names, std::initializer_list<quint8> bits)
{
    quint64 format = 0;
    for (size_t index = 0; index < std::strlen(names); ++index)
        format |= quint64(quint8(names[index])) << (8 * index);
    int index = 0;
    for (const quint8 width : bits)
        format |= quint64(width) << (32 + 8 * index++);
    return format;
}

QByteArray pvrFile(const PvrTexture &texture)
{
    QByteArray bytes("PVR\x03");
    appendLittle<quint32>(bytes, texture.flags);
    appendLittle<quint64>(bytes, texture.pixelFormat);
    appendLittle<quint32>(bytes, texture.colourSpace);
    appendLittle<quint32>(bytes, texture.channelType);
    appendLittle<quint32>(bytes, texture.height);
    appendLittle<quint32>(bytes, texture.width);
    appendLittle<quint32>(bytes, 1); // depth
    appendLittle<quint32>(bytes, 1); // surfaces
    appendLittle<quint32>(bytes, 1); // faces
    appendLittle<quint32>(bytes, 1); // levels
    appendLittle<quint32>(bytes, quint32(texture.metadata.size()));
    return bytes + texture.metadata + texture.texels;
}

} // namespace velto::test
