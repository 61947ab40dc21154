#pragma once

#include <QByteArray>
#include <QImage>

namespace velto {

// The merged image of a Photoshop document (PSD or PSB): the picture as Photoshop last showed it,
// already laid on white where it is transparent, so its layers are not needed. Bitmap, grayscale,
// duotone (as its grays), indexed, RGB, CMYK and Lab documents of 1 to 32 bits a channel are read;
// multichannel ones are refused, having no colours of their own. Raises ImageFormatError for
// those, for a damaged file and for one beyond the decoding limits.
[[nodiscard]] QImage decodePsd(const QByteArray &bytes);

} // namespace velto
