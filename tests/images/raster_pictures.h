#pragma once

#include <QByteArray>
#include <QImage>

// Pictures of the formats Qt reads but does not write, written by the test.
namespace velto::test {

// A GIF of the picture's colours (at most 256), its codes stored without compression.
[[nodiscard]] QByteArray gifFile(const QImage &image);

// An uncompressed 24-bit TGA of version 2 (with its footer) and its first row at the top.
[[nodiscard]] QByteArray tgaFile(const QImage &image);

} // namespace velto::test
