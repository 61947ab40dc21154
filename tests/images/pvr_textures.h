#pragma once

#include <QByteArray>

namespace velto::test {

// A PVR texture (format version 3) written by the test.
struct PvrTexture {
    quint32 flags = 0;
    // Channel names in the low four bytes, their bits in the high four; "rgba8888" by default.
    quint64 pixelFormat = pixelFormatOf("rgba", {8, 8, 8, 8});
    quint32 colourSpace = 1; // sRGB
    quint32 channelType = 0; // unsigned bytes, normalised
    quint32 width = 0;
    quint32 height = 0;
    QByteArray metadata;
    QByteArray texels;

    [[nodiscard]] static quint64 pixelFormatOf(const char *names, std::initializer_list<quint8> bits);
};

[[nodiscard]] QByteArray pvrFile(const PvrTexture &texture);

} // namespace velto::test
