#include "psd_decoding.h"

#include "image_format_error.h"
#include "linear_light.h"
#include "picture_limits.h"
#include "psd_file.h"
#include "psd_rows.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr qsizetype kPaletteBytes = 3 * 256;

// The channels that hold the colours in each mode, and whether its depth is one the mode has.
[[nodiscard]] int colourChannelsOf(const PsdFile &file)
{
    const int depth = file.depth;
    switch (file.mode) {
    case PsdMode::bitmap:
        if (depth == 1)
            return 1;
        break;
    case PsdMode::grayscale:
    case PsdMode::duotone:
        if (depth != 1)
            return 1;
        break;
    case PsdMode::indexed:
        if (depth == 8)
            return 1;
        break;
    case PsdMode::rgb:
        if (depth != 1)
            return 3;
        break;
    case PsdMode::cmyk:
        if (depth == 8 || depth == 16)
            return 4;
        break;
    case PsdMode::lab:
        if (depth == 8 || depth == 16)
            return 3;
        break;
    case PsdMode::multichannel:
        break;
    }
    throw ImageFormatError(u"a Photoshop colour mode and depth this program does not read"_s);
}

// One row of a channel as 8-bit values: a bitmap's set bits are black, 16-bit values are rounded,
// and 32-bit ones are linear light.
void toBytes(const uchar *row, int depth, std::vector<quint8> &values)
{
    const size_t width = values.size();
    for (size_t x = 0; x < width; ++x) {
        switch (depth) {
        case 1:
            values[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
            break;
        case 8:
            values[x] = row[x];
            break;
        case 16:
            values[x] = quint8((qFromBigEndian<quint16>(row + 2 * x) * 255u + 32767u) / 65535u);
            break;
        default:
            values[x] = srgbFromLinear(std::bit_cast<float>(qFromBigEndian<quint32>(row + 4 * x)));
            break;
        }
    }
}

// Channel n goes to red, green, blue and, for CMYK's black, the alpha byte, until the colours are
// worked out.
void store(QImage &image, int y, int channel, const std::vector<quint8> &values)
{
    constexpr int kShifts[] = {16, 8, 0, 24};
    const int shift = kShifts[channel];
    auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (size_t x = 0; x < values.size(); ++x)
        pixels[x] = (pixels[x] & ~(0xFFu << shift)) | (QRgb(values[x]) << shift);
}

// Photoshop's Lab (D50 white) in sRGB.
[[nodiscard]] QRgb fromLab(QRgb stored)
{
    const double lightness = qRed(stored) * 100.0 / 255;
    const double fy = (lightness + 16) / 116;
    const double fx = fy + (qGreen(stored) - 128) / 500.0;
    const double fz = fy - (qBlue(stored) - 128) / 200.0;
    const auto inverse = [](double f) {
        constexpr double kDelta = 6.0 / 29;
        return f > kDelta ? f * f * f : 3 * kDelta * kDelta * (f - 4.0 / 29);
    };
    const double x = 0.96422 * inverse(fx);
    const double y = inverse(fy);
    const double z = 0.82521 * inverse(fz);
    // XYZ under D50 to linear sRGB, adapted to sRGB's D65 white (Bradford).
    const auto channel = [](double linear) { return int(srgbFromLinear(float(linear))); };
    return qRgb(channel(3.1338561 * x - 1.6168667 * y - 0.4906146 * z),
                channel(-0.9787684 * x + 1.9161415 * y + 0.0334540 * z),
                channel(0.0719453 * x - 0.2289914 * y + 1.4052427 * z));
}

// The stored channel values turned into the colours of the document's mode.
void workOutColours(QImage &image, const PsdFile &file)
{
    const auto palette = reinterpret_cast<const uchar *>(file.colourModeData.data());
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb stored = pixels[x];
            switch (file.mode) {
            case PsdMode::rgb:
                pixels[x] = stored | 0xFF000000;
                break;
            case PsdMode::indexed:
                pixels[x] = qRgb(palette[qRed(stored)], palette[256 + qRed(stored)], palette[512 + qRed(stored)]);
                break;
            case PsdMode::cmyk: {
                // Stored as the paper left uncovered: 255 is no ink.
                const int black = qAlpha(stored);
                pixels[x] = qRgb(qRed(stored) * black / 255, qGreen(stored) * black / 255, qBlue(stored) * black / 255);
                break;
            }
            case PsdMode::lab:
                pixels[x] = fromLab(stored);
                break;
            default:
                pixels[x] = qRgb(qRed(stored), qRed(stored), qRed(stored));
                break;
            }
        }
    }
}

} // namespace

QImage decodePsd(const QByteArray &bytes)
{
    const PsdFile file = psdFileOf(bytes);
    const int colourChannels = colourChannelsOf(file);
    if (file.channels < colourChannels)
        throw ImageFormatError(u"the Photoshop document lacks colour channels"_s);
    if (file.mode == PsdMode::indexed && file.colourModeData.size() < kPaletteBytes)
        throw ImageFormatError(u"the Photoshop document lacks its palette"_s);
    requireDecodable(file.width, file.height, QImage::Format_RGB32);

    const std::unique_ptr<PsdRows> rows = psdRows(file, colourChannels);
    QImage image(int(file.width), int(file.height), QImage::Format_RGB32);
    image.fill(0);
    std::vector<quint8> values(file.width);
    // Channel after channel, each written into its place in the pixels: no plane is held whole.
    for (int channel = 0; channel < colourChannels; ++channel) {
        for (int y = 0; y < image.height(); ++y) {
            toBytes(rows->next(), file.depth, values);
            store(image, y, channel, values);
        }
    }
    workOutColours(image, file);
    return image;
}

} // namespace velto
