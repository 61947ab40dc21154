#pragma once

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

namespace state {
class Container;
} // namespace state

class MessageBar;

// Picks a picture from the library, makes it the kept JPEG and writes it into the photo folder as
// "<prefix>_<microseconds>.jpg"; its name, or none when the user cancelled. A failure says
// "사진을 불러오지 못했어요." in the bar and gives none. The settings' background pictures come in
// this way.
[[nodiscard]] QCoro::Task<std::optional<QString>> takePicture(state::Container &container, QString prefix,
                                                              QPointer<MessageBar> bar);

// A change of the picture a setting names: the file it named before and the one it names now
// (either none without a picture).
struct PictureSwap {
    std::optional<QString> before;
    std::optional<QString> after;
};

// Settles the files once the save of a setting that made `swap` has ended, as `kept` says. A file
// goes only once no setting the store holds names it: when the store kept the change, the file
// named before goes; when it did not, that one stays, as the stored setting still names it, and a
// new file goes unless `inEffect`, what the setting in effect names now, is still that file.
// An unkept change is told in the bar: a new picture as "사진을 불러오지 못했어요.", anything else
// as a setting not kept.
void settlePictures(state::Container &container, QWidget *page, const PictureSwap &swap, bool kept,
                    const std::optional<QString> &inEffect);

} // namespace velto
