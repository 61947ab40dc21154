#include "codecs.h"
#include "linear_light.h"

#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfRgbaFile.h>

#include <Iex.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace velto::codecs {

namespace {

// The library sizes its tables of lines and tiles by the header; bounding the header bounds them.
constexpr int kMaxSide = 65536;
constexpr int kMaxTileSide = 1024;
// Rows decoded at a time: the half-float copy of the picture never exists whole.
constexpr int kBandRows = 32;

void boundHeaders()
{
    static std::once_flag bounded;
    std::call_once(bounded, [] {
        Imf::Header::setMaxImageSize(kMaxSide, kMaxSide);
        Imf::Header::setMaxTileSize(kMaxTileSide, kMaxTileSide);
    });
}

class MemoryStream : public Imf::IStream
{
public:
    explicit MemoryStream(const QByteArray &bytes) : Imf::IStream("picture"), m_bytes(bytes) {}

    bool read(char into[], int count) override
    {
        if (count < 0 || quint64(count) > quint64(m_bytes.size()) - m_at)
            throw Iex::InputExc("the picture ends early");
        std::memcpy(into, m_bytes.constData() + m_at, size_t(count));
        m_at += quint64(count);
        return m_at < quint64(m_bytes.size());
    }
    uint64_t tellg() override { return m_at; }
    void seekg(uint64_t position) override
    {
        if (position > quint64(m_bytes.size()))
            throw Iex::InputExc("a position past the end of the picture");
        m_at = position;
    }

private:
    const QByteArray &m_bytes;
    quint64 m_at = 0;
};

// EXR colours are premultiplied by their alpha in linear light; the picture's are too, in sRGB.
[[nodiscard]] QRgb premultipliedSrgb(const Imf::Rgba &pixel)
{
    const float alpha = std::clamp(float(pixel.a), 0.0f, 1.0f);
    if (!(alpha > 0))
        return 0;
    const auto channel = [alpha](float value) { return int(srgbFromLinear(value / alpha)); };
    return qPremultiply(qRgba(channel(pixel.r), channel(pixel.g), channel(pixel.b), qRound(alpha * 255)));
}

} // namespace

QImage readExr(const QByteArray &bytes)
{
    boundHeaders();
    MemoryStream stream(bytes);
    Imf::RgbaInputFile file(stream);
    if ((file.channels() & (Imf::WRITE_RGB | Imf::WRITE_Y)) == 0)
        throw CodecFailure("the OpenEXR picture has no colour channels");
    const Imath::Box2i window = file.dataWindow();
    const qint64 width = qint64(window.max.x) - window.min.x + 1;
    const qint64 height = qint64(window.max.y) - window.min.y + 1;
    requireWithinLimits(width, height, QImage::Format_ARGB32_Premultiplied);
    // The offset table is the last part written: a file without all of it is damaged or unfinished.
    if (!file.isComplete())
        throw CodecFailure("an incomplete OpenEXR picture");

    QImage image;
    std::vector<Imf::Rgba> band(size_t(width) * kBandRows);
    for (qint64 top = window.min.y; top <= window.max.y; top += kBandRows) {
        const qint64 bottom = std::min<qint64>(top + kBandRows - 1, window.max.y);
        file.setFrameBuffer(Imf::ComputeBasePointer(band.data(), Imath::V2i(window.min.x, int(top)), width), 1,
                            size_t(width));
        file.readPixels(int(top), int(bottom));
        // Only once rows of the width the header claims have been read: a header lying about the
        // size fails there, before the whole picture is allocated.
        if (image.isNull())
            image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        for (qint64 y = top; y <= bottom; ++y) {
            const Imf::Rgba *from = band.data() + qint64(y - top) * width;
            auto *to = reinterpret_cast<QRgb *>(image.scanLine(int(y - window.min.y)));
            std::transform(from, from + width, to, premultipliedSrgb);
        }
    }
    return image;
}

} // namespace velto::codecs
