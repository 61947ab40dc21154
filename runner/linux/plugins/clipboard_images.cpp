/*
 * Turns clipboard data into encoded image bytes. The two methods fetch the clipboard's current
 * data and leave the decisions to free functions that take any QMimeData, null included. Both
 * functions go by the same list of encoded formats, so a format added there counts for the offer
 * and for the reading alike.
 */
#include "clipboard_images.h"

#include "engine.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>

namespace velto::engine {

namespace {

// The formats that keep the picture as the source encoded it, most common first.
constexpr QLatin1StringView kEncodedFormats[] = {QLatin1StringView("image/png"),  QLatin1StringView("image/jpeg"),
                                                 QLatin1StringView("image/webp"), QLatin1StringView("image/gif"),
                                                 QLatin1StringView("image/bmp"),  QLatin1StringView("image/tiff")};

std::optional<QByteArray> nonEmpty(QByteArray bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace

void ClipboardImages::registerWith(const PluginRegistrar &registrar)
{
    registrar.publish(new ClipboardImages);
}

std::optional<QByteArray> ClipboardImages::imageBytes() const
{
    return encodedImageIn(QGuiApplication::clipboard()->mimeData());
}

bool ClipboardImages::offersImage() const
{
    return offersImageIn(QGuiApplication::clipboard()->mimeData());
}

std::optional<QByteArray> encodedImageIn(const QMimeData *data)
{
    if (data == nullptr)
        return std::nullopt;
    const QStringList offered = data->formats();
    for (const QLatin1StringView format : kEncodedFormats) {
        // The first listed format on offer decides. When its bytes turn out empty the result is
        // none, and neither the later formats nor the decoded picture are tried.
        if (offered.contains(format))
            return nonEmpty(data->data(format));
    }
    if (!data->hasImage())
        return std::nullopt;
    // The cast gives a null image when the variant holds nothing that converts to a QImage, so a
    // picture that was announced can still end as none.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

bool offersImageIn(const QMimeData *data)
{
    if (data == nullptr)
        return false;
    const QStringList offered = data->formats();
    return data->hasImage() || std::ranges::any_of(kEncodedFormats, [&offered](QLatin1StringView format) {
               return offered.contains(format);
           });
}

} // namespace velto::engine
