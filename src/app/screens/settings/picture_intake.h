#pragma once

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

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

// Deletes a picture that a stored setting no longer names, without waiting.
void deletePicture(state::Container &container, const std::optional<QString> &fileName);

} // namespace velto
