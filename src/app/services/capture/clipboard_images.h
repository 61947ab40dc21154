#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

class ClipboardImageFacility;

// What the capture screen asks of the clipboard: whether it holds a picture, and the picture as
// a file. Nothing here fails: trouble reads as "no picture".
class ClipboardImages
{
public:
    virtual ~ClipboardImages() = default;

    // By what the clipboard offers, without fetching the picture.
    [[nodiscard]] virtual QCoro::Task<bool> hasImage() = 0;
    // The clipboard's picture, its bytes unchanged, in a new temporary file; none without one.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> readToTempFile() = 0;
    // Removes such a file; a file that is gone already, or cannot go, is left at that.
    [[nodiscard]] virtual QCoro::Task<> deleteTemp(QString path) = 0;
};

// The clipboard source over the platform's clipboard-image facility. Paste files go into
// `folder` (the system's temporary folder by default), named "velto_paste_<µs since the epoch>.img".
class PasteboardClipboardImages final : public ClipboardImages
{
public:
    explicit PasteboardClipboardImages(std::shared_ptr<ClipboardImageFacility> clipboard, QString folder = {});

    [[nodiscard]] QCoro::Task<bool> hasImage() override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> readToTempFile() override;
    [[nodiscard]] QCoro::Task<> deleteTemp(QString path) override;

private:
    [[nodiscard]] std::optional<QByteArray> imageBytes() const;

    std::shared_ptr<ClipboardImageFacility> m_clipboard;
    QString m_folder;
};

} // namespace velto
