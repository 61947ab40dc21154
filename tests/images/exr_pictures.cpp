/*
 * Turns an 8-bit image into an OpenEXR file in memory. exrFile converts the pixels to linear
 * light, multiplies them by their alpha and hands them to the library's RGBA writers, which write
 * through MemoryOutput. The stream is declared before the writer because the writer uses it until
 * its own destructor has run.
 */
#include "exr_pictures.h"

#include <ImfIO.h>
#include <ImfRgbaFile.h>
#include <ImfTiledRgbaFile.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace velto::test {

namespace {

// The library goes back to fill in the table of offsets after the pixels are written, so the write
// position is kept apart from the size of the data.
class MemoryOutput : public Imf::OStream
{
public:
    MemoryOutput() : Imf::OStream("test picture") {}

    void write(const char data[], int count) override
    {
        // The array grows only when a write ends past it; one further back overwrites what is
        // there and leaves the size alone.
        const qsizetype end = qsizetype(m_at) + count;
        if (end > m_bytes.size())
            m_bytes.resize(end);
        std::memcpy(m_bytes.data() + m_at, data, size_t(count));
        m_at = quint64(end);
    }
    uint64_t tellp() override { return m_at; }
    void seekp(uint64_t position) override { m_at = position; }

    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    quint64 m_at = 0;
};

[[nodiscard]] float linear(int srgb)
{
    // The sRGB curve, straight for the darkest values up to 10 and a power above them: 128 gives
    // about 0.216.
    const double value = srgb / 255.0;
    return float(value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
}

} // namespace

QByteArray exrFile(const QImage &image, bool tiled)
{
    const int width = image.width();
    const int height = image.height();
    const bool alpha = image.hasAlphaChannel();
    std::vector<Imf::Rgba> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const float a = qAlpha(pixel) / 255.0f;
            // Premultiplied, as EXR keeps colours.
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                Imf::Rgba(linear(qRed(pixel)) * a, linear(qGreen(pixel)) * a, linear(qBlue(pixel)) * a, a);
        }
    }
    MemoryOutput output;
    const Imf::RgbaChannels channels = alpha ? Imf::WRITE_RGBA : Imf::WRITE_RGB;
    // The writers live inside the branches because their destructors complete the file. Reading
    // the bytes before that would give one with an unfinished offset table.
    if (tiled) {
        Imf::TiledRgbaOutputFile file(output, Imf::Header(width, height), channels, 16, 16, Imf::ONE_LEVEL);
        file.setFrameBuffer(pixels.data(), 1, size_t(width));
        // The tile numbers are inclusive: a width of 70 takes five tiles of 16, numbered 0 to 4.
        file.writeTiles(0, file.numXTiles() - 1, 0, file.numYTiles() - 1);
    } else {
        Imf::RgbaOutputFile file(output, Imf::Header(width, height), channels);
        file.setFrameBuffer(pixels.data(), 1, size_t(width));
        file.writePixels(height);
    }
    return output.bytes();
}

} // namespace velto::test
