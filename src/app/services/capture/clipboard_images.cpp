#include "clipboard_images.h"

#include "base/worker_task.h"
#include "paste_file.h"
#include "services/system/system_sharers.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <exception>
#include <utility>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(clipboardLog, "velto.capture.clipboard")

} // namespace

PasteboardClipboardImages::PasteboardClipboardImages(std::shared_ptr<ClipboardImageFacility> clipboard, QString folder)
    : m_clipboard(std::move(clipboard)), m_folder(folder.isEmpty() ? QDir::tempPath() : std::move(folder))
{
}

std::optional<QByteArray> PasteboardClipboardImages::imageBytes() const
{
    try {
        std::optional<QByteArray> bytes = m_clipboard->imageBytes();
        if (!bytes || bytes->isEmpty())
            return std::nullopt;
        return bytes;
    } catch (const std::exception &error) {
        qCDebug(clipboardLog, "the clipboard could not be read: %s", error.what());
        return std::nullopt;
    }
}

QCoro::Task<bool> PasteboardClipboardImages::hasImage()
{
    co_return imageBytes().has_value();
}

QCoro::Task<std::optional<QString>> PasteboardClipboardImages::readToTempFile()
{
    std::optional<QByteArray> bytes = imageBytes();
    if (!bytes)
        co_return std::nullopt;
    // Syncing a screenshot to disk can take long enough to hold up a frame.
    auto write = [folder = m_folder, bytes = std::move(*bytes)] { return writePasteFile(folder, bytes); };
    co_return co_await onWorkerThread(std::move(write));
}

QCoro::Task<> PasteboardClipboardImages::deleteTemp(QString path)
{
    (void)QFile::remove(path);
    co_return;
}

} // namespace velto
