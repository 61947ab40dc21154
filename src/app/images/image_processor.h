#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// A picture made fit for keeping: upright, at most 1600 px on its longer side, on white where it
// was transparent, as JPEG without any metadata, with a thumbnail beside it.
struct ProcessedImage {
    QByteArray photo;                 // JPEG, quality 75
    QByteArray thumbnail;             // JPEG, quality 70, at most 360 px on its longer side
    std::optional<QDateTime> takenAt; // local time from the source picture's EXIF data
};

// Turns picture files into what the program stores. Decoding and encoding run on worker threads.
class ImageProcessor
{
public:
    virtual ~ImageProcessor() = default;

    // Raises ImageFormatError for a file that holds no picture the program reads, is no regular
    // file or is too large to be a picture, and FileError when the file cannot be read.
    [[nodiscard]] virtual QCoro::Task<ProcessedImage> process(QString path) = 0;
    // The thumbnail of a JPEG; none for anything else. Never raises.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> makeThumbnail(QByteArray jpeg) = 0;
    // The taken time in a JPEG file's EXIF data, read without decoding pixels; none for any
    // other file, a file without a usable time, and any failure. Never raises.
    [[nodiscard]] virtual QCoro::Task<std::optional<QDateTime>> readTakenAt(QString path) = 0;
};

} // namespace velto
