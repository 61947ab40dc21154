/*
 * Decodes an uncompressed PVR texture into a premultiplied QImage. decodePvr reads the header in
 * file order, and layoutOf turns the pixel format and channel type into a texel layout or refuses
 * them. For each texel, valuesOf then extracts the channel values as floats, and pixelOf assigns
 * them to colours by channel name. The layout, the size and the length of the texel data are
 * settled before the first pixel, so the per-texel code does no such checks of its own.
 */
#include "pvr_decoding.h"

#include "byte_cursor.h"
#include "image_format_error.h"
#include "linear_light.h"
#include "picture_limits.h"

#include <QtEndian>
#include <qfloat16.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr quint32 kPremultipliedFlag = 0x02;
constexpr quint32 kSrgbColourSpace = 1;

// How the format's channel types store a value.
enum class Sample { unsignedInteger, floatingPoint };

// Plain and normalised integers are treated alike: valuesOf scales both to 0..1.
[[nodiscard]] Sample sampleOf(quint32 channelType)
{
    switch (channelType) {
    case 0: // unsigned byte, normalised
    case 2: // unsigned byte
    case 4: // unsigned short, normalised
    case 6: // unsigned short
        return Sample::unsignedInteger;
    case 12: // signed float
    case 13: // unsigned float
        return Sample::floatingPoint;
    default:
        throw ImageFormatError(u"a PVR channel type this program does not read"_s);
    }
}

struct Channel {
    char name = 0;
    int bits = 0;
};

// The texel's channels in the order the format names them, and how they are laid out: each in
// whole bytes of its own, or packed into one little-endian 16-bit word from its top bit down.
struct Layout {
    QList<Channel> channels;
    Sample sample = Sample::unsignedInteger;
    bool packed = false;
    int bytesPerTexel = 0;
};

[[nodiscard]] Layout layoutOf(quint64 pixelFormat, quint32 channelType)
{
    // A format whose high half is zero names a compressed format by number.
    if ((pixelFormat >> 32) == 0)
        throw ImageFormatError(u"a compressed PVR texture"_s);
    Layout layout;
    layout.sample = sampleOf(channelType);
    int bits = 0;
    for (int index = 0; index < 4; ++index) {
        // The low four bytes hold the names, the high four their bit counts: in 0x0808080861626772
        // the lowest byte, 0x72, is 'r', with 8 bits.
        const Channel channel{char(pixelFormat >> (8 * index)), int((pixelFormat >> (32 + 8 * index)) & 0xFF)};
        // The first empty slot ends the list; later slots are not looked at.
        if (channel.name == 0 || channel.bits == 0)
            break;
        layout.channels.append(channel);
        bits += channel.bits;
    }
    // True for an empty list too; channelBits and bits are then both 0, so no layout below matches
    // and the format is refused.
    const bool whole = std::all_of(layout.channels.begin(), layout.channels.end(), [&](const Channel &channel) {
        return channel.bits == layout.channels.front().bits;
    });
    const int channelBits = layout.channels.isEmpty() ? 0 : layout.channels.front().bits;
    if (whole && layout.sample == Sample::unsignedInteger && (channelBits == 8 || channelBits == 16)) {
        layout.bytesPerTexel = bits / 8;
    } else if (whole && layout.sample == Sample::floatingPoint && (channelBits == 16 || channelBits == 32)) {
        layout.bytesPerTexel = bits / 8;
    } else if (bits == 16 && layout.sample == Sample::unsignedInteger) {
        // Reached by uneven widths such as 5-6-5 and by equal ones such as 4-4-4-4; two channels
        // of 8 bits or one of 16 were taken as whole bytes above.
        layout.packed = true;
        layout.bytesPerTexel = 2;
    } else {
        throw ImageFormatError(u"a PVR texel layout this program does not read"_s);
    }
    return layout;
}

// The texel's channel values, unsigned ones scaled to 0..1.
[[nodiscard]] std::array<float, 4> valuesOf(const uchar *texel, const Layout &layout)
{
    std::array<float, 4> values{};
    if (layout.packed) {
        const quint16 word = qFromLittleEndian<quint16>(texel);
        int shift = 16;
        for (qsizetype index = 0; index < layout.channels.size(); ++index) {
            const int bits = layout.channels[index].bits;
            // The widths add up to 16, so the last shift is 0. For 5-6-5 the word 0x8410 gives red
            // at shift 11 as 16 / 31 and green at shift 5 as 32 / 63.
            shift -= bits;
            const int maximum = (1 << bits) - 1;
            values[size_t(index)] = float((word >> shift) & maximum) / float(maximum);
        }
        return values;
    }
    // Unpacked channels share one width, so the first one's serves for the offset of each.
    const int bytes = layout.channels.front().bits / 8;
    for (qsizetype index = 0; index < layout.channels.size(); ++index) {
        const uchar *at = texel + index * bytes;
        float &value = values[size_t(index)];
        // Floating-point values are passed on unscaled and may lie outside 0..1.
        if (layout.sample == Sample::floatingPoint)
            value = bytes == 2 ? float(std::bit_cast<qfloat16>(qFromLittleEndian<quint16>(at)))
                               : std::bit_cast<float>(qFromLittleEndian<quint32>(at));
        else
            value = bytes == 1 ? float(*at) / 255 : float(qFromLittleEndian<quint16>(at)) / 65535;
    }
    return values;
}

struct Texture {
    Layout layout;
    bool premultiplied = false;
    // Floating-point channels hold linear light unless the header says sRGB.
    bool linear = false;
};

[[nodiscard]] QRgb pixelOf(const uchar *texel, const Texture &texture)
{
    const std::array<float, 4> values = valuesOf(texel, texture.layout);
    // A colour the texture has no channel for stays 0, and a texture without alpha is opaque.
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    for (qsizetype index = 0; index < texture.layout.channels.size(); ++index) {
        const float value = values[size_t(index)];
        switch (texture.layout.channels[index].name) {
        case 'r':
            red = value;
            break;
        case 'g':
            green = value;
            break;
        case 'b':
            blue = value;
            break;
        case 'a':
            alpha = value;
            break;
        case 'l':
        case 'i':
            red = green = blue = value;
            break;
        default:
            break; // padding, depth or stencil: nothing to see
        }
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (texture.premultiplied) {
        // An alpha of 0 cannot be divided by and shows nothing; the negated test also catches NaN.
        if (!(alpha > 0))
            return 0;
        // Gives straight alpha, so that the conversion at the end of decodePvr applies alpha only
        // once: red 0.25 under alpha 0.5 becomes 0.5, stored as 128 when the texture is not
        // linear.
        red /= alpha;
        green /= alpha;
        blue /= alpha;
    }
    const auto byte = [&texture](float value) {
        return int(texture.linear ? srgbFromLinear(value) : std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    // Alpha is scaled directly even for linear light, since it is a coverage and not a light
    // level.
    return qRgba(byte(red), byte(green), byte(blue), int(std::lround(alpha * 255)));
}

[[nodiscard]] bool showsColour(const Layout &layout)
{
    return std::any_of(layout.channels.begin(), layout.channels.end(),
                       [](const Channel &channel) { return QByteArrayView("rgbli").contains(channel.name); });
}

} // namespace

QImage decodePvr(const QByteArray &bytes)
{
    ByteCursor cursor(bytes);
    cursor.skip(4); // "PVR\x03"
    const quint32 flags = cursor.little<quint32>();
    const quint64 pixelFormat = cursor.little<quint64>();
    const quint32 colourSpace = cursor.little<quint32>();
    const quint32 channelType = cursor.little<quint32>();
    // Height precedes width in the header.
    const quint32 height = cursor.little<quint32>();
    const quint32 width = cursor.little<quint32>();
    cursor.skip(4 * 4); // depth, surfaces, faces and levels: the first of each comes first
    const quint32 metadataSize = cursor.little<quint32>();
    cursor.skip(metadataSize);

    const Layout layout = layoutOf(pixelFormat, channelType);
    if (!showsColour(layout))
        throw ImageFormatError(u"the PVR texture has no colour channels"_s);
    // Comes before the row arithmetic and the allocation, which depend on dimensions within the
    // limits.
    requireDecodable(width, height);
    const qint64 rowBytes = qint64(width) * layout.bytesPerTexel;
    // Takes all the rows at once, so a file that is too short fails here and the loop needs no
    // bounds check. Rows follow each other without padding.
    const QByteArrayView texels = cursor.take(rowBytes * height);
    const Texture texture{layout, (flags & kPremultipliedFlag) != 0,
                          layout.sample == Sample::floatingPoint && colourSpace != kSrgbColourSpace};

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const uchar *>(texels.data()) + y * rowBytes;
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = pixelOf(row + qint64(x) * layout.bytesPerTexel, texture);
    }
    // Premultiplied in place, as the scaling wants it.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace velto
