#include "image_package_processor.h"

#include "base/worker_task.h"
#include "exif_block.h"
#include "exif_tags.h"
#include "image_format_error.h"
#include "image_transforms.h"
#include "picture_decoding.h"
#include "picture_file.h"
#include "picture_limits.h"

#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

Q_LOGGING_CATEGORY(imagesLog, "velto.images")

// Qt refuses to decode more than 128 MB of pixels, and a 48 MP picture needs 192 MB. Qt 6.4 keeps
// that limit for the whole process, so it is raised once, on the thread that makes the processor
// and before any worker of it decodes, to the program's own ceiling, which each picture is held to
// by its header before anything is decoded.
void allowCameraPictures()
{
    static std::once_flag raised;
    std::call_once(raised, [] {
        constexpr int megabytes = int(kMaxDecodedBytes / (1024 * 1024)) + 1;
        if (QImageReader::allocationLimit() < megabytes)
            QImageReader::setAllocationLimit(megabytes);
    });
}

[[nodiscard]] QByteArray thumbnailOf(const QImage &photo)
{
    return encodeJpeg(fitted(photo, ImagePackageProcessor::kThumbnailSide), ImagePackageProcessor::kThumbnailQuality);
}

[[nodiscard]] ProcessedImage processBytes(const QByteArray &bytes)
{
    const ExifTags tags = readExifTags(exifBlockOf(bytes));
    // Fitted before it is turned, so that only the smaller picture is turned; the whole one is
    // gone once this line ends.
    const QImage photo = [&bytes, &tags] {
        const DecodedPicture decoded = decodePicture(bytes, ImagePackageProcessor::kPhotoSide);
        const QImage fittedPicture = fitted(decoded.image, ImagePackageProcessor::kPhotoSide);
        return opaqueSrgb(decoded.upright ? fittedPicture : upright(fittedPicture, tags.orientation));
    }();
    ProcessedImage result{.photo = encodeJpeg(photo, ImagePackageProcessor::kPhotoQuality),
                          .thumbnail = thumbnailOf(photo),
                          .takenAt = tags.takenAt};
    if (result.photo.isEmpty() || result.thumbnail.isEmpty())
        throw ImageFormatError(u"the picture cannot be encoded"_s);
    return result;
}

} // namespace

ImagePackageProcessor::ImagePackageProcessor()
{
    allowCameraPictures();
}

QCoro::Task<ProcessedImage> ImagePackageProcessor::process(QString path)
{
    auto work = [path] { return processBytes(readPictureFile(path)); };
    co_return co_await onWorkerThread(std::move(work));
}

QCoro::Task<std::optional<QByteArray>> ImagePackageProcessor::makeThumbnail(QByteArray jpeg)
{
    auto work = [jpeg = std::move(jpeg)]() -> std::optional<QByteArray> {
        QByteArray thumbnail = thumbnailOf(opaqueSrgb(decodeJpeg(jpeg, ImagePackageProcessor::kThumbnailSide)));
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
        // A file that cannot be read, or codecs that cannot be loaded, leave the picture untimed.
        try {
            QFile file;
            openPictureFile(file, path);
            return readExifTags(exifBlockOfJpeg(file)).takenAt;
        } catch (const std::exception &error) {
            qCDebug(imagesLog, "no taken time: %s", error.what());
            return std::optional<QDateTime>();
        }
    };
    co_return co_await onWorkerThread(std::move(work));
}

} // namespace velto
