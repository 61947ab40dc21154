#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace velto {

// The colour modes of a Photoshop document.
enum class PsdMode : quint16 {
    bitmap = 0,
    grayscale = 1,
    indexed = 2,
    rgb = 3,
    cmyk = 4,
    multichannel = 7,
    duotone = 8,
    lab = 9,
};

// A Photoshop document (PSD, or PSB for large ones) cut into the sections the program reads: its
// header, and views of the colour-mode data, the image resources and the merged image's data.
// Every length is checked against the file as it is cut.
struct PsdFile {
    bool large = false; // PSB: wider fields in the sections
    int channels = 0;
    quint32 width = 0;
    quint32 height = 0;
    int depth = 0; // bits per channel value: 1, 8, 16 or 32
    PsdMode mode = PsdMode::rgb;
    QByteArrayView colourModeData;
    QByteArrayView resources;
    QByteArrayView imageData;
};

// Raises ImageFormatError for a file that is no document or claims more bytes than it has.
[[nodiscard]] PsdFile psdFileOf(QByteArrayView bytes);

// The EXIF block among a document's image resources; empty when it has none or is damaged.
[[nodiscard]] QByteArray psdExif(QByteArrayView bytes);

} // namespace velto
