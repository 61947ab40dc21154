#include "system_sharers.h"

#include "photo_picker.h"

namespace velto {

namespace {

class NoShareFacility : public ShareFacility
{
public:
    [[nodiscard]] bool shareText(const QString &) override { return false; }
    [[nodiscard]] bool shareFile(const QString &) override { return false; }
};

class NoClipboardImages : public ClipboardImageFacility
{
public:
    [[nodiscard]] std::optional<QByteArray> imageBytes() override { return std::nullopt; }
    [[nodiscard]] bool offersImage() override { return false; }
};

class NoImagePicker : public ImagePicker
{
public:
    [[nodiscard]] QCoro::Task<QStringList> pickMultiImage() override
    {
        throw std::runtime_error("no picture chooser: the program runs without its host");
        // Never reached, but it makes this body a coroutine, so the exception is raised where the
        // task is awaited and not at the call.
        co_return {};
    }
};

} // namespace

QCoro::Task<> SystemPhotoSharer::share(QString path)
{
    if (!m_facility->shareFile(path))
        throw ShareFailure("the photo could not be shared");
    co_return;
}

QCoro::Task<> SystemTextSharer::share(QString text)
{
    if (!m_facility->shareText(text))
        throw ShareFailure("the text could not be shared");
    co_return;
}

SystemFacilities SystemFacilities::unavailable()
{
    // Each call of newImagePicker makes a new chooser for its caller to own, while the other two
    // are shared objects.
    return {.newImagePicker = [] { return std::unique_ptr<ImagePicker>(std::make_unique<NoImagePicker>()); },
            .share = std::make_shared<NoShareFacility>(),
            .clipboardImages = std::make_shared<NoClipboardImages>()};
}

} // namespace velto
