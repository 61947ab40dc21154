#include "image_package_processor.h"

#include "base/file_error.h"
#include "base/file_io.h"
#include "base/worker_task.h"
#include "exif_block.h"
#include "exif_tags.h"
#include "heif_decoding.h"
#include "image_format_error.h"
#include "image_transforms.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

#include <mutex>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(imagesLog, "velto.images")

// Qt refuses to decode more than 128 MB of pixels, and a 48 MP picture needs 192 MB (384 MB with
// 16 bits a channel). Qt 6.4 keeps that limit for the whole process, so it is raised once, on
// the thread that makes the processor and before any worker of it decodes, to what kMaxPixels
// needs; each picture is held to kMaxPixels by its header before anything is decoded.
void allowCameraPictures()
{
    static std::once_flag raised;
    std::call_once(raised, [] {
        constexpr qint64 bytesPerPixel = 8;
        constexpr int megabytes = int(ImagePackageProcessor::kMaxPixels * bytesPerPixel / (1024 * 1024)) + 1;
        if (QImageReader::allocationLimit() < megabytes)
            QImageReader::setAllocationLimit(megabytes);
    });
}

struct Decoded {
    QImage image;
    // Whether the reader has turned the picture upright itself.
    bool upright = false;
};

[[nodiscard]] Decoded decode(const QByteArray &bytes, const QByteArray &onlyFormat = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, onlyFormat);
    reader.setAutoDetectImageFormat(onlyFormat.isEmpty());
    if (!reader.canRead()) {
        // Qt has no reader of its own for the HEIC pictures of phone cameras.
        if (onlyFormat.isEmpty()) {
            if (std::optional<QImage> heif = decodeHeif(bytes, ImagePackageProcessor::kMaxPixels))
                return {std::move(*heif), true};
        }
        throw ImageFormatError(QStringLiteral("no reader recognises the picture"));
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > ImagePackageProcessor::kMaxPixels)
        throw ImageFormatError(QStringLiteral("the picture is too large"));
    // JPEG and TIFF readers know the orientation (a TIFF keeps it in its own header); for the
    // other formats it comes from their EXIF block.
    const bool turns = reader.supportsOption(QImageIOHandler::ImageTransformation);
    reader.setAutoTransform(turns);
    QImage image = reader.read();
    if (image.isNull())
        throw ImageFormatError(reader.errorString());
    return {std::move(image), turns};
}

[[nodiscard]] QByteArray thumbnailOf(const QImage &photo)
{
    return encodeJpeg(fitted(photo, ImagePackageProcessor::kThumbnailSide), ImagePackageProcessor::kThumbnailQuality);
}

[[nodiscard]] ProcessedImage processBytes(const QByteArray &bytes)
{
    const Decoded decoded = decode(bytes);
    const ExifTags tags = readExifTags(exifBlockOf(bytes));
    const QImage turned = decoded.upright ? decoded.image : upright(decoded.image, tags.orientation);
    const QImage photo = opaqueSrgb(fitted(turned, ImagePackageProcessor::kPhotoSide));
    ProcessedImage result{.photo = encodeJpeg(photo, ImagePackageProcessor::kPhotoQuality),
                          .thumbnail = thumbnailOf(photo),
                          .takenAt = tags.takenAt};
    if (result.photo.isEmpty() || result.thumbnail.isEmpty())
        throw ImageFormatError(QStringLiteral("the picture cannot be encoded"));
    return result;
}

} // namespace

ImagePackageProcessor::ImagePackageProcessor()
{
    allowCameraPictures();
}

QCoro::Task<ProcessedImage> ImagePackageProcessor::process(QString path)
{
    auto work = [path] {
        std::optional<QByteArray> bytes = readWholeFile(path);
        if (!bytes)
            throw FileError(path, QStringLiteral("the file does not exist"));
        return processBytes(*bytes);
    };
    co_return co_await onWorkerThread(std::move(work));
}

QCoro::Task<std::optional<QByteArray>> ImagePackageProcessor::makeThumbnail(QByteArray jpeg)
{
    auto work = [jpeg = std::move(jpeg)]() -> std::optional<QByteArray> {
        QByteArray thumbnail = thumbnailOf(opaqueSrgb(decode(jpeg, "jpeg").image));
        if (thumbnail.isEmpty())
            return std::nullopt;
        return thumbnail;
    };
    try {
        co_return co_await onWorkerThread(std::move(work));
    } catch (const std::exception &error) {
        qCDebug(imagesLog, "no thumbnail: %s", error.what());
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QDateTime>> ImagePackageProcessor::readTakenAt(QString path)
{
    auto work = [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::optional<QDateTime>();
        return readExifTags(exifBlockOfJpeg(file)).takenAt;
    };
    co_return co_await onWorkerThread(std::move(work));
}

} // namespace velto
