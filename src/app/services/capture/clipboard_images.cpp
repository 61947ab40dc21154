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

// What the clipboard answers, or the empty answer (no bytes, no image) when asking it failed:
// another program's selection can go away while it is read. Made where it is returned: an empty
// std::optional moved out of a parameter reads as uninitialised to GCC 12's optimiser.
template <typename Ask>
[[nodiscard]] auto askQuietly(Ask ask) -> decltype(ask())
{
    try {
        return ask();
    } catch (const std::exception &error) {
        qCDebug(clipboardLog, "the clipboard could not be read: %s", error.what());
        return {};
    }
}

} // namespace

PasteboardClipboardImages::PasteboardClipboardImages(std::shared_ptr<ClipboardImageFacility> clipboard, QString folder)
    : m_clipboard(std::move(clipboard)), m_folder(folder.isEmpty() ? QDir::tempPath() : std::move(folder))
{
}

std::optional<QByteArray> PasteboardClipboardImages::imageBytes() const
{
    std::optional<QByteArray> bytes = askQuietly([this] { return m_clipboard->imageBytes(); });
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    return bytes;
}

// Asked every 2 s while the capture tab waits for pictures: only the formats on offer are read.
QCoro::Task<bool> PasteboardClipboardImages::hasImage()
{
    co_return askQuietly([this] { return m_clipboard->offersImage(); });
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
