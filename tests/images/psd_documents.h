#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

#include <functional>

namespace velto::test {

// A Photoshop document written by the test: its header, sections and merged image, with the
// channels given as planes of rows of big-endian values.
struct PsdDocument {
    quint16 version = 1; // 2: PSB
    quint16 mode = 3;    // RGB
    int depth = 8;
    QSize size;
    QList<QByteArray> channels;
    QByteArray colourModeData;
    QByteArray resources;
    quint16 compression = 0; // raw, PackBits, zip, zip with prediction
};

[[nodiscard]] QByteArray psdFile(const PsdDocument &document);

// The picture's red, green and blue as planes of `depth` bits a value (32: floating point, linear
// light; the test pictures use only 0 and 255, which stay exact).
[[nodiscard]] QList<QByteArray> rgbPlanes(const QImage &image, int depth);

// One plane of `depth` bits a value from a value per pixel.
[[nodiscard]] QByteArray plane(QSize size, int depth, const std::function<quint32(int x, int y)> &value);

// An image resource block ("8BIM", id, empty name, data padded to even).
[[nodiscard]] QByteArray psdResource(quint16 id, const QByteArray &data);

} // namespace velto::test
