#include "picture_loader.h"

#include "photo_geometry.h"
#include "widgets/paint/blur.h"

#include <QImageReader>
#include <QtMath>

namespace velto {

namespace {

// Decoding takes memory bandwidth more than processor time; two at once keep the rest of the
// program responsive.
constexpr int kDecoders = 2;

qsizetype kibibytes(const QImage &image)
{
    return std::max<qsizetype>(1, image.sizeInBytes() / 1024);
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

void PictureLoader::clear()
{
    m_cache.clear();
}

void PictureLoader::load(const PictureRequest &request, QObject *receiver, Ready ready)
{
    QList<Waiter> &waiting = m_waiting[request];
    waiting.append({receiver, std::move(ready)});
    if (waiting.size() > 1)
        return;
    m_pool.start([this, request] {
        const QImage image = decode(request);
        QMetaObject::invokeMethod(
            this, [this, request, image] { deliver(request, image); }, Qt::QueuedConnection);
    });
}

void PictureLoader::deliver(const PictureRequest &request, const QImage &image)
{
    m_cache.insert(request, new QImage(image), kibibytes(image));
    const QList<Waiter> waiting = m_waiting.take(request);
    for (const Waiter &waiter : waiting) {
        if (waiter.receiver)
            waiter.ready(image);
    }
}

QImage PictureLoader::decode(const PictureRequest &request)
{
    QImageReader reader(request.path);
    reader.setAutoTransform(true);
    // The size before the file's own rotation; a quarter turn swaps its sides on screen.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    QSize source = reader.size();
    if (turned)
        source.transpose();
    QSize wanted = source;
    if (request.width > 0) {
        wanted = decodeSizeForWidth(source, request.width);
    } else if (!request.cover.isEmpty() && !source.isEmpty()) {
        const double scale =
            std::max(request.cover.width() / double(source.width()), request.cover.height() / double(source.height())) *
            request.zoom;
        if (scale < 1)
            wanted = QSize(std::max(1, qRound(source.width() * scale)), std::max(1, qRound(source.height() * scale)));
    }
    if (wanted.isValid() && wanted != source)
        reader.setScaledSize(turned ? wanted.transposed() : wanted);
    QImage image = reader.read();
    if (image.isNull())
        return {};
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
