#include "picture_loader.h"

#include "images/picture_decoding.h"
#include "images/picture_file.h"
#include "photo_geometry.h"
#include "widgets/paint/blur.h"

#include <QLoggingCategory>
#include <QtMath>

namespace velto {

namespace {

// Decoding takes memory bandwidth more than processor time; two at once keep the rest of the
// program responsive.
constexpr int kDecoders = 2;

Q_LOGGING_CATEGORY(pictureLog, "velto.pictures")

qsizetype kibibytes(const QImage &image)
{
    return std::max<qsizetype>(1, image.sizeInBytes() / 1024);
}

// The size a picture of `whole` size is decoded at for the request.
QSize decodeSizeFor(const PictureRequest &request, QSize whole)
{
    if (request.width > 0)
        return decodeSizeForWidth(whole, request.width);
    if (request.cover.isEmpty() || whole.isEmpty())
        return whole;
    const double scale =
        std::max(request.cover.width() / double(whole.width()), request.cover.height() / double(whole.height())) *
        request.zoom;
    if (scale >= 1)
        return whole;
    return {std::max(1, qRound(whole.width() * scale)), std::max(1, qRound(whole.height() * scale))};
}

} // namespace

size_t qHash(const PictureRequest &request, size_t seed) noexcept
{
    return qHashMulti(seed, request.path, request.version, request.width, request.cover.width(), request.cover.height(),
                      qRound(request.zoom * 1000), qRound(request.blurSigma * 100));
}

PictureLoader::PictureLoader(qsizetype cacheKibibytes, QObject *parent) : QObject(parent), m_cache(cacheKibibytes)
{
    m_pool.setMaxThreadCount(kDecoders);
}

PictureLoader::~PictureLoader()
{
    m_pool.waitForDone();
}

PictureLoader &PictureLoader::shared()
{
    static PictureLoader loader;
    return loader;
}

std::optional<QImage> PictureLoader::cached(const PictureRequest &request) const
{
    if (const QImage *image = m_cache.object(request))
        return *image;
    return std::nullopt;
}

std::optional<QImage> PictureLoader::cachedAlike(const PictureRequest &request) const
{
    std::optional<QImage> largest;
    for (const PictureRequest &known : m_cache.keys()) {
        if (known.path != request.path || known.version != request.version || known.zoom != request.zoom ||
            known.blurSigma != request.blurSigma)
            continue;
        const QImage *image = m_cache.object(known);
        if (image != nullptr && !image->isNull() &&
            (!largest || image->width() * image->height() > largest->width() * largest->height()))
            largest = *image;
    }
    return largest;
}

void PictureLoader::clear()
{
    m_cache.clear();
}

void PictureLoader::load(const PictureRequest &request, QObject *receiver, Ready ready)
{
    forgetOthers(receiver, request);
    Waiting &waiting = m_waiting[request];
    waiting.waiters.append({receiver, std::move(ready)});
    if (waiting.waiters.size() > 1)
        return;
    waiting.wanted = std::make_shared<std::atomic_bool>(true);
    m_pool.start([this, request, wanted = waiting.wanted] {
        // Replaced while it waited its turn: a window resized step by step leaves many such.
        if (!wanted->load())
            return;
        const QImage image = decode(request);
        QMetaObject::invokeMethod(
            this, [this, request, image] { deliver(request, image); }, Qt::QueuedConnection);
    });
}

void PictureLoader::forgetOthers(const QObject *receiver, const PictureRequest &kept)
{
    m_waiting.removeIf([receiver, &kept](auto waiting) {
        if (waiting.key() != kept)
            waiting->waiters.removeIf([receiver](const Waiter &waiter) { return waiter.receiver.data() == receiver; });
        if (!waiting->waiters.isEmpty())
            return false;
        waiting->wanted->store(false);
        return true;
    });
}

void PictureLoader::deliver(const PictureRequest &request, const QImage &image)
{
    m_cache.insert(request, new QImage(image), kibibytes(image));
    const QList<Waiter> waiting = m_waiting.take(request).waiters;
    for (const Waiter &waiter : waiting) {
        if (waiter.receiver)
            waiter.ready(image);
    }
}

QImage PictureLoader::decode(const PictureRequest &request)
{
    // The photo folder holds what the program wrote and what it downloaded: read as any picture
    // from outside, by its content and only as one of the raster kinds.
    DecodedPicture decoded;
    try {
        decoded = decodePicture(readPictureFile(request.path),
                                [&request](QSize whole) { return decodeSizeFor(request, whole); });
    } catch (const std::exception &error) {
        // The view shows the picture as unreadable.
        qCDebug(pictureLog, "picture not shown: %s", error.what());
        return {};
    }
    const QSize source = decoded.wholeSize;
    QImage image = std::move(decoded.image);
    // Readers that cannot decode smaller give the picture whole.
    if (const QSize wanted = decodeSizeFor(request, source); image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (request.blurSigma > 0 && !source.isEmpty() && !request.cover.isEmpty()) {
        // The sigma is given at the size the picture is shown; the decoded picture may be smaller.
        const double shown =
            std::max(request.cover.width() / double(source.width()), request.cover.height() / double(source.height())) *
            request.zoom * source.width();
        return gaussianBlurred(image, request.blurSigma * image.width() / shown);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace velto
