#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace velto::test {

// The picture as a HEIC file, written by libheif's HEVC encoder; none where this machine has no
// such encoder.
[[nodiscard]] std::optional<QByteArray> encodedHeic(const QImage &image);

} // namespace velto::test
