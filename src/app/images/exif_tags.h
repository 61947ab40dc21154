#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace velto {

// What the program takes from a picture's EXIF data.
struct ExifTags {
    int orientation = 1; // 1..8 as EXIF numbers them; 1 is upright
    std::optional<QDateTime> takenAt;
};

// Reads an EXIF block: a TIFF structure, with or without the "Exif\0\0" header of a JPEG's
// segment. The taken time is the first value that parses of DateTimeOriginal (36867),
// DateTimeDigitized (36868) and DateTime (306), each looked for in the EXIF directory before the
// first image directory. An empty or unreadable block gives the defaults.
[[nodiscard]] ExifTags readExifTags(const QByteArray &block);

// An EXIF date-time text ("2024:03:09 14:05:00", anything after the seconds ignored) as a local
// time; out-of-range numbers roll over into the next unit. None when the text does not match or
// its year, month or day is 0.
[[nodiscard]] std::optional<QDateTime> parseExifDateTime(const QString &text);

} // namespace velto
