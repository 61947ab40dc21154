#pragma once

#include <QByteArray>
#include <QSize>

namespace velto::bench {

// A JPEG of `size` with gradients and blocks of colour, different for each index, as detailed as
// a camera picture or a screenshot, so that decoding and scaling it costs what a real one does.
[[nodiscard]] QByteArray cameraPicture(int index, QSize size);

} // namespace velto::bench
