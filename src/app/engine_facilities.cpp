/*
 * Adapts the engine's plugins to the interfaces that the rest of the program calls.
 * engineFacilities starts from a set with nothing available and fills one slot for each of three
 * plugins the engine returns. Each adapter watches its plugin through a QPointer, so a plugin
 * destroyed later reads as null instead of dangling. The share and clipboard adapters then answer
 * false or no value, while the picker raises.
 */
#include "engine_facilities.h"

#include "images/picture_kind.h"
#include "services/system/photo_picker.h"

// The engine and its plugins are the host's library, not a layer of ours.
#include <clipboard_images.h>
#include <engine.h>
#include <file_dialogs.h>
#include <system_share.h>

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <QCoro/QCoroFuture>

#include <memory>
#include <stdexcept>

namespace velto {

namespace {

// The kinds of picture the program reads, as the host's chooser offers them.
[[nodiscard]] engine::FileKinds pictureKinds()
{
    engine::FileKinds kinds;
    for (const PictureFileType &type : pictureFileTypes()) {
        kinds.mimeTypes << type.mimeTypes;
        kinds.endings << type.endings;
    }
    return kinds;
}

// The host's file dialog, over the main window.
class EngineImagePicker : public ImagePicker
{
public:
    explicit EngineImagePicker(engine::FileDialogs *dialogs) : m_dialogs(dialogs) {}

    // Bridges the dialog's callback to a coroutine: the callback fulfils a promise, and the task
    // waits on that promise's future.
    [[nodiscard]] QCoro::Task<QStringList> pickMultiImage() override
    {
        // Checked when the task runs, since the plugin may have gone after the picker was made.
        if (m_dialogs.isNull())
            throw std::runtime_error("the host has no file dialogs");
        // A QPromise cannot be copied, so it is shared: the callback stays copyable and keeps the
        // promise alive after this scope lets go of it.
        auto promise = std::make_shared<QPromise<QStringList>>();
        QFuture<QStringList> chosen = promise->future();
        promise->start();
        m_dialogs->pickImages(pictureKinds(), [promise](const QStringList &paths) {
            // The result has to be added before finish, because a finished future takes no more
            // results.
            promise->addResult(paths);
            promise->finish();
        });
        co_return co_await chosen;
    }

private:
    QPointer<engine::FileDialogs> m_dialogs;
};

// The host's share plugin: the clipboard.
class EngineShareFacility : public ShareFacility
{
public:
    explicit EngineShareFacility(engine::SystemShare *share) : m_share(share) {}

    [[nodiscard]] bool shareText(const QString &text) override { return !m_share.isNull() && m_share->shareText(text); }
    [[nodiscard]] bool shareFile(const QString &path) override { return !m_share.isNull() && m_share->shareFile(path); }

private:
    QPointer<engine::SystemShare> m_share;
};

// The host's clipboard-images plugin.
class EngineClipboardImages : public ClipboardImageFacility
{
public:
    explicit EngineClipboardImages(engine::ClipboardImages *clipboard) : m_clipboard(clipboard) {}

    [[nodiscard]] std::optional<QByteArray> imageBytes() override
    {
        if (m_clipboard.isNull())
            return std::nullopt;
        return m_clipboard->imageBytes();
    }
    [[nodiscard]] bool offersImage() override { return !m_clipboard.isNull() && m_clipboard->offersImage(); }

private:
    QPointer<engine::ClipboardImages> m_clipboard;
};

} // namespace

SystemFacilities engineFacilities(engine::Engine &engine)
{
    SystemFacilities facilities = SystemFacilities::unavailable();
    if (auto *dialogs = engine.plugin<engine::FileDialogs>()) {
        // The factory holds the plain pointer, and only the picker it makes tracks the plugin's
        // end, so the plugin has to be alive whenever the factory is called.
        facilities.newImagePicker = [dialogs] {
            return std::unique_ptr<ImagePicker>(std::make_unique<EngineImagePicker>(dialogs));
        };
    }
    if (auto *share = engine.plugin<engine::SystemShare>())
        facilities.share = std::make_shared<EngineShareFacility>(share);
    if (auto *clipboard = engine.plugin<engine::ClipboardImages>())
        facilities.clipboardImages = std::make_shared<EngineClipboardImages>(clipboard);
    return facilities;
}

} // namespace velto
