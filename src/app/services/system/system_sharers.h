#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace velto {

class ImagePicker;

// The platform's share facility. On this desktop it has no share sheet: a text goes to the
// clipboard, a picture file too, as the picture with its file beside it; false when it could not.
class ShareFacility
{
public:
    virtual ~ShareFacility() = default;
    [[nodiscard]] virtual bool shareText(const QString &text) = 0;
    [[nodiscard]] virtual bool shareFile(const QString &path) = 0;
};

// Nothing took the shared item; the screen shows its own message for it.
class ShareFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class PhotoSharer
{
public:
    virtual ~PhotoSharer() = default;
    // Hands over that one picture file: once it ends, the picture is on the clipboard. Raises
    // ShareFailure when nothing could be done.
    [[nodiscard]] virtual QCoro::Task<> share(QString path) = 0;
};

class TextSharer
{
public:
    virtual ~TextSharer() = default;
    // Hands over that text alone: once it ends, the text is on the clipboard. Raises
    // ShareFailure when nothing could be done.
    [[nodiscard]] virtual QCoro::Task<> share(QString text) = 0;
};

class SystemPhotoSharer : public PhotoSharer
{
public:
    explicit SystemPhotoSharer(std::shared_ptr<ShareFacility> facility) : m_facility(std::move(facility)) {}
    [[nodiscard]] QCoro::Task<> share(QString path) override;

private:
    std::shared_ptr<ShareFacility> m_facility;
};

class SystemTextSharer : public TextSharer
{
public:
    explicit SystemTextSharer(std::shared_ptr<ShareFacility> facility) : m_facility(std::move(facility)) {}
    [[nodiscard]] QCoro::Task<> share(QString text) override;

private:
    std::shared_ptr<ShareFacility> m_facility;
};

// The platform's clipboard, as far as pictures go.
class ClipboardImageFacility
{
public:
    virtual ~ClipboardImageFacility() = default;
    // The picture on the clipboard as encoded bytes (a file format as offered, else PNG); none
    // without one. Reads on the UI thread, where the clipboard lives.
    [[nodiscard]] virtual std::optional<QByteArray> imageBytes() = 0;
    // Whether a picture is on offer, by the formats alone, without fetching it.
    [[nodiscard]] virtual bool offersImage() = 0;
};

// The platform's pieces, as the host provides them; without a host, a chooser and a share
// facility that can do nothing and say so, and a clipboard that never holds a picture.
struct SystemFacilities {
    std::function<std::unique_ptr<ImagePicker>()> newImagePicker;
    std::shared_ptr<ShareFacility> share;
    std::shared_ptr<ClipboardImageFacility> clipboardImages;

    [[nodiscard]] static SystemFacilities unavailable();
};

} // namespace velto
