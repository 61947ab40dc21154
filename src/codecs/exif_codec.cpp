/*
 * Reads the orientation and the taken-time texts out of an EXIF block with libexif.
 * readExifBlock() has load() parse the block into an owned tree, which both query helpers then
 * search, copying what they find before the tree is released. An empty block or a failed
 * allocation gives an empty result, not an exception.
 */
#include "codecs.h"

#include <libexif/exif-data.h>

#include <array>
#include <cstring>
#include <memory>

namespace velto::codecs {

namespace {

constexpr std::array<ExifTag, 3> kTakenTimeTags = {EXIF_TAG_DATE_TIME_ORIGINAL, EXIF_TAG_DATE_TIME_DIGITIZED,
                                                   EXIF_TAG_DATE_TIME};
constexpr std::array<ExifIfd, 2> kTakenTimeDirectories = {EXIF_IFD_EXIF, EXIF_IFD_0};
constexpr char kExifHeader[] = "Exif\0\0";
constexpr qsizetype kExifHeaderSize = 6;

struct ExifDataRelease {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};
using ExifDataPtr = std::unique_ptr<ExifData, ExifDataRelease>;

[[nodiscard]] ExifDataPtr load(const QByteArray &block)
{
    QByteArray data = block;
    // libexif expects this header ahead of the data, so a bare block gets one, on a copy that
    // leaves the caller's untouched. The size is passed along because the header ends in null
    // bytes.
    if (!data.startsWith(QByteArrayView(kExifHeader, kExifHeaderSize)))
        data.prepend(kExifHeader, kExifHeaderSize);
    ExifDataPtr exif(exif_data_new());
    if (!exif)
        return nullptr;
    // libexif's strict mode would add the entries a camera must write, the date-time among
    // them with the current time, which would then read as the taken time; and a time written
    // in a directory EXIF does not place it in is still the picture's.
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_load_data(exif.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                        static_cast<unsigned int>(data.size()));
    return exif;
}

[[nodiscard]] QString asciiValue(const ExifEntry &entry)
{
    if (entry.format != EXIF_FORMAT_ASCII || entry.data == nullptr)
        return {};
    const auto *text = reinterpret_cast<const char *>(entry.data);
    // The text need not end in a null, so the length stops at the first null or at the entry's
    // size.
    return QString::fromLatin1(text, static_cast<qsizetype>(strnlen(text, entry.size)));
}

// Goes tag by tag, each looked up in the EXIF directory before IFD 0, so the original time comes
// ahead of the digitized one. An entry that is present but not ASCII adds an empty text.
[[nodiscard]] QStringList takenTimeTexts(ExifData &exif)
{
    QStringList texts;
    for (const ExifTag tag : kTakenTimeTags) {
        for (const ExifIfd directory : kTakenTimeDirectories) {
            if (const ExifEntry *entry = exif_content_get_entry(exif.ifd[directory], tag))
                texts.append(asciiValue(*entry));
        }
    }
    return texts;
}

[[nodiscard]] std::optional<int> orientation(ExifData &exif)
{
    const ExifEntry *entry = exif_content_get_entry(exif.ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->size < 2)
        return std::nullopt;
    // The bytes 00 06 mean 6 in a big-endian block and 1536 in a little-endian one, hence the
    // block's own order.
    return exif_get_short(entry->data, exif_data_get_byte_order(&exif));
}

} // namespace

CodecExif readExifBlock(const QByteArray &block)
{
    if (block.isEmpty())
        return {};
    const ExifDataPtr exif = load(block);
    if (!exif)
        return {};
    return {.orientation = orientation(*exif), .takenTimeTexts = takenTimeTexts(*exif)};
}

} // namespace velto::codecs
