#pragma once

#include "models/chat_style.h"
#include "services/photos/setting_pictures.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <optional>

// Changes of the chat look, which may name a picture of the user's own, stored together with the
// settling of that picture's files.
namespace velto {

// Takes a look in effect at once and stores it.
[[nodiscard]] QCoro::Task<PictureSaved> storeChatStyle(state::Container &container, const ChatStyle &style);
// Back to the theme's colours and no picture.
[[nodiscard]] QCoro::Task<PictureSaved> resetChatStyle(state::Container &container);
// A new picture behind the rooms in place of their colour; none when the user cancelled.
[[nodiscard]] QCoro::Task<std::optional<PictureSaved>> takeChatPicture(state::Container &container);

} // namespace velto
