/*
 * Takes a chosen picture into the photo folder and, once the setting naming it has been saved or
 * not, deletes whichever file lost its place. takeIn runs written for the new file and passes its
 * name to the caller's Save, which settles through saved; settled then compares the names before
 * and after the change. The work is done in free coroutines that hold their own shared pointers,
 * so a call in progress does not need the SettingPictures object.
 */
#include "setting_pictures.h"

#include "base/task_launcher.h"

#include <QtGlobal>

#include <chrono>
#include <exception>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// A missing file is no failure, and a failed deletion only leaves a file behind.
[[nodiscard]] QCoro::Task<> deleteFile(std::shared_ptr<PhotoStore> store, QString name)
{
    co_await store->delete_(name);
}

// The name is handed out only after the write has been awaited, so an exception on the way leaves
// no name for a setting to store.
[[nodiscard]] QCoro::Task<std::optional<QString>> written(std::shared_ptr<PhotoPicker> picker,
                                                          std::shared_ptr<ImageProcessor> processor,
                                                          std::shared_ptr<PhotoStore> store, QString prefix)
{
    const QStringList paths = co_await picker->pickFromLibrary();
    if (paths.isEmpty())
        co_return std::nullopt;
    // One picture is taken, even if the picker gives several paths.
    const ProcessedImage processed = co_await processor->process(paths.first());
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // Prefix "cal_bg" at 1700000000000000 microseconds gives "cal_bg_1700000000000000.jpg". The
    // time keeps a new picture from overwriting the file the setting still names.
    const QString name = u"%1_%2.jpg"_s.arg(prefix).arg(micros.count());
    co_await store->writeNamed(name, processed.photo);
    co_return name;
}

[[nodiscard]] QCoro::Task<std::optional<PictureSaved>> takenIn(QCoro::Task<std::optional<QString>> writing,
                                                               SettingPictures::Save save)
{
    std::optional<QString> name;
    try {
        name = co_await std::move(writing);
    } catch (const std::exception &failure) {
        // Told as a picture that did not come in, whatever stopped it.
        qWarning("velto: a settings picture could not be taken in: %s", failure.what());
        co_return PictureSaved::pictureUnkept;
    }
    if (!name)
        co_return std::nullopt;
    // Runs outside the try block, so an exception from the save reaches the caller and is not told
    // as a picture that did not come in. `name` and `save` stay in this coroutine's frame until
    // the save ends, which keeps the reference passed here valid.
    QCoro::Task<PictureSaved> saving = save(*name);
    co_return co_await std::move(saving);
}

[[nodiscard]] QCoro::Task<PictureSaved> settled(std::shared_ptr<PhotoStore> store, QCoro::Task<bool> saving,
                                                PictureSwap swap, SettingPictures::Named named)
{
    // If the save throws, nothing below runs and both files stay.
    const bool kept = co_await std::move(saving);
    // The same name on both sides means no file was replaced, so none may be deleted.
    if (swap.before == swap.after)
        co_return kept ? PictureSaved::kept : PictureSaved::settingUnkept;
    if (kept) {
        if (swap.before)
            launchTask(deleteFile(store, *swap.before));
        co_return PictureSaved::kept;
    }
    // Taking a picture away brings no new file; the one named before stays, as the store may still
    // name it.
    if (!swap.after)
        co_return PictureSaved::settingUnkept;
    // Asked only now because the setting can change during the await. After a failed change from
    // a.jpg to b.jpg, b.jpg goes if the setting is back at a.jpg or names none, and stays while
    // b.jpg is still in effect.
    if (named() != swap.after)
        launchTask(deleteFile(store, *swap.after));
    co_return PictureSaved::pictureUnkept;
}

} // namespace

SettingPictures::SettingPictures(std::shared_ptr<PhotoPicker> picker, std::shared_ptr<ImageProcessor> processor,
                                 std::shared_ptr<PhotoStore> store)
    : m_picker(std::move(picker)), m_processor(std::move(processor)), m_store(std::move(store))
{
}

QCoro::Task<std::optional<PictureSaved>> SettingPictures::takeIn(QString prefix, Save save) const
{
    return takenIn(written(m_picker, m_processor, m_store, std::move(prefix)), std::move(save));
}

QCoro::Task<PictureSaved> SettingPictures::saved(QCoro::Task<bool> saving, PictureSwap swap, Named named) const
{
    return settled(m_store, std::move(saving), std::move(swap), std::move(named));
}

} // namespace velto
