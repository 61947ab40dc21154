#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace velto::test {

// The picture as a HEIC file, written by libheif's HEVC encoder; none where this machine has no
// such encoder.
[[nodiscard]] std::optional<QByteArray> encodedHeic(const QImage &image);

// The picture as an AVIF file, written by libheif's AV1 encoder; none where this machine has no
// such encoder.
[[nodiscard]] std::optional<QByteArray> encodedAvif(const QImage &image);

} // namespace velto::test
