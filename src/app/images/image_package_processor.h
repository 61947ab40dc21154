#pragma once

#include "image_processor.h"

namespace velto {

// The image processor over Qt's image readers (with the image-formats plugins: TIFF, WebP and
// more), libpng for deep PNGs, libheif, libopenexr, readers of its own for Photoshop documents and
// PVR textures, and libexif. Every call runs on a worker thread of its own.
class ImagePackageProcessor : public ImageProcessor
{
public:
    // The longer side of a kept photo and of its thumbnail, and their JPEG qualities.
    static constexpr int kPhotoSide = 1600;
    static constexpr int kThumbnailSide = 360;
    static constexpr int kPhotoQuality = 75;
    static constexpr int kThumbnailQuality = 70;

    ImagePackageProcessor();

    [[nodiscard]] QCoro::Task<ProcessedImage> process(QString path) override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> makeThumbnail(QByteArray jpeg) override;
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> readTakenAt(QString path) override;
};

} // namespace velto
