#pragma once

#include "engine_export.h"

#include <QByteArray>
#include <QObject>

#include <optional>

class QMimeData;

namespace velto::engine {

class PluginRegistrar;

// Reads an image from the clipboard as encoded bytes, for the capture screen's paste.
class VELTO_ENGINE_EXPORT ClipboardImages : public QObject
{
    Q_OBJECT

public:
    static constexpr char kRegistrationName[] = "velto.clipboard_images";
    static void registerWith(const PluginRegistrar &registrar);

    using QObject::QObject;

    [[nodiscard]] std::optional<QByteArray> imageBytes() const;
    // Whether a picture is on offer, judged by the formats alone: fetching a large picture from
    // another program's selection can hold up the UI thread, too long for a watch that asks often.
    [[nodiscard]] bool offersImage() const;
};

// The bytes of an image file format the data offers, unchanged; the offered picture encoded as PNG
// when it comes only decoded; none without an image, or with an empty one.
[[nodiscard]] VELTO_ENGINE_EXPORT std::optional<QByteArray> encodedImageIn(const QMimeData *data);

// Whether the data offers a picture in an image file format or decoded, by its formats alone.
[[nodiscard]] VELTO_ENGINE_EXPORT bool offersImageIn(const QMimeData *data);

} // namespace velto::engine
