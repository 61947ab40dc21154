#pragma once

#include "data/photos/photo_store.h"
#include "images/image_processor.h"
#include "services/system/photo_picker.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

// A change of the picture a setting names: the file it named before and the one it names now
// (either none without a picture).
struct PictureSwap {
    std::optional<QString> before;
    std::optional<QString> after;
};

// How a change of a setting that names a picture ended, for the page to tell.
enum class PictureSaved {
    kept,
    // The setting was not stored: the change stays in effect for this run.
    settingUnkept,
    // A new picture could not be taken in, or the setting naming it was not stored: the new file
    // has gone and the one named before stays.
    pictureUnkept,
};

// The pictures chosen in the settings (the calendar's and each widget's background, the chat's
// background), kept in the photo folder under the names their settings store. A file goes only
// once no setting the store holds names it: a new one when the setting naming it was not kept,
// the one named before once the setting naming the new one is stored.
class SettingPictures
{
public:
    // Stores the setting naming the new picture `name` and settles through `saved`.
    using Save = std::function<QCoro::Task<PictureSaved>(const QString &name)>;
    // What the setting in effect names, read once its save has ended.
    using Named = std::function<std::optional<QString>()>;

    SettingPictures(std::shared_ptr<PhotoPicker> picker, std::shared_ptr<ImageProcessor> processor,
                    std::shared_ptr<PhotoStore> store);

    // Picks a picture from the library, makes it the kept JPEG, writes it into the photo folder as
    // "<prefix>_<microseconds>.jpg" and has `save` store the setting naming it. None when the user
    // cancelled; a picture that could not be taken in is pictureUnkept.
    [[nodiscard]] QCoro::Task<std::optional<PictureSaved>> takeIn(QString prefix, Save save) const;

    // Awaits `saving`, the save of a setting whose picture changed as `swap` says, and settles the
    // files: when it was kept, the file named before goes; when not, that one stays and a new file
    // goes, unless the setting in effect (`named`) still names it, having changed again meanwhile.
    [[nodiscard]] QCoro::Task<PictureSaved> saved(QCoro::Task<bool> saving, PictureSwap swap, Named named) const;

private:
    std::shared_ptr<PhotoPicker> m_picker;
    std::shared_ptr<ImageProcessor> m_processor;
    std::shared_ptr<PhotoStore> m_store;
};

} // namespace velto
