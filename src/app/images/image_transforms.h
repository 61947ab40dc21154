#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The steps that make a decoded picture fit for keeping. Pure and thread-safe: they run on the
// processor's workers.
namespace velto {

// Whether pictures of the format hold palette indices, which are scaled by nearest pixel.
[[nodiscard]] bool isPaletteFormat(QImage::Format format);

// The size whose longer side is `longestSide` when the picture is larger: a portrait picture
// gets that height, a landscape or square one that width, and the other side follows rounded to
// the nearest pixel (4000 × 2999 gives 1600 × 1200). A smaller picture keeps its size.
[[nodiscard]] QSize fittedSize(QSize size, int longestSide);

// The picture turned as its EXIF orientation (1..8) says, so that it stands upright. A picture may
// be fitted before it is turned: fittedSize gives the same sides either way up.
[[nodiscard]] QImage upright(const QImage &image, int orientation);

// The picture reduced to fittedSize by area averaging; a palette picture by nearest pixel.
[[nodiscard]] QImage fitted(const QImage &image, int longestSide);

// The picture in three channels: transparent parts laid on white, palette pictures expanded,
// colours brought into sRGB, which is what a JPEG without a profile is read as.
[[nodiscard]] QImage opaqueSrgb(const QImage &image);

// JPEG bytes of the picture's pixels alone: no EXIF, no comment, no profile, whatever the image
// carried. Empty when encoding fails.
[[nodiscard]] QByteArray encodeJpeg(const QImage &image, int quality);

} // namespace velto
