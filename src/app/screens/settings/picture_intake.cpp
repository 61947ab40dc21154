/*
 * Brings a picked picture into the photo store and later clears away the file that a change of
 * picture leaves unused. takePicture picks, processes and writes, and gives back the stored name.
 * Once the caller has tried to save the setting, settlePictures decides from the outcome which
 * file goes and what the user is told.
 */
#include "picture_intake.h"

#include "base/task_launcher.h"
#include "data/photos/photo_store.h"
#include "images/image_processor.h"
#include "providers/photos/photo_providers.h"
#include "services/system/photo_picker.h"
#include "state/state.h"
#include "unkept_setting.h"
#include "widgets/feedback/message_bar.h"

#include <chrono>
#include <exception>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// A missing file is no failure, and a failed deletion only leaves a file behind.
[[nodiscard]] QCoro::Task<> deleteFile(std::shared_ptr<PhotoStore> store, QString name)
{
    co_await store->delete_(name);
}

[[nodiscard]] QCoro::Task<std::optional<QString>> intake(std::shared_ptr<PhotoPicker> picker,
                                                         std::shared_ptr<ImageProcessor> processor,
                                                         std::shared_ptr<PhotoStore> store, QString prefix)
{
    // An empty list ends the intake without a name and without a message. Of several paths only
    // the first is used.
    const QStringList paths = co_await picker->pickFromLibrary();
    if (paths.isEmpty())
        co_return std::nullopt;
    const ProcessedImage processed = co_await processor->process(paths.first());
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // The time in microseconds keeps names under one prefix apart: prefix "bg" at 1700000000000000
    // gives "bg_1700000000000000.jpg".
    const QString name = u"%1_%2.jpg"_s.arg(prefix).arg(micros.count());
    co_await store->writeNamed(name, processed.photo);
    co_return name;
}

} // namespace

QCoro::Task<std::optional<QString>> takePicture(state::Container &container, QString prefix, QPointer<MessageBar> bar)
{
    try {
        // Awaited inside the try, so that failures of picking, processing and writing all land in
        // the catch. The container is read before the first wait and not used after it.
        co_return co_await intake(container.read(photoPickerProvider), container.read(imageProcessorProvider),
                                  container.read(photoStoreProvider), prefix);
    } catch (const std::exception &failure) {
        qWarning("velto: a background picture could not be taken in: %s", failure.what());
    }
    // Reached only after a failure; the bar may have gone during the wait.
    if (bar)
        bar->show(u"사진을 불러오지 못했어요."_s);
    co_return std::nullopt;
}

void settlePictures(state::Container &container, QWidget *page, const PictureSwap &swap, bool kept,
                    const std::optional<QString> &inEffect)
{
    // The same picture before and after leaves no file to delete, only a failed save to report.
    if (swap.before == swap.after) {
        if (!kept)
            sayUnkept(page);
        return;
    }
    const std::shared_ptr<PhotoStore> store = container.read(photoStoreProvider);
    // With a.jpg replaced by b.jpg, a saved setting deletes a.jpg. The old file waits until here
    // because a failed save still needs it.
    if (kept) {
        if (swap.before)
            launchTask(deleteFile(store, *swap.before));
        return;
    }
    if (!swap.after) {
        sayUnkept(page);
        return;
    }
    // The save failed, so the new file goes, unless it is the picture in effect, whose file is
    // still needed.
    if (inEffect != swap.after)
        launchTask(deleteFile(store, *swap.after));
    MessageBar::of(page)->show(u"사진을 불러오지 못했어요."_s);
}

} // namespace velto
