#pragma once

#include "providers/photos/photo_providers.h"
#include "widgets/frame/screen_action.h"

#include <QString>

#include <memory>
#include <optional>

namespace velto {

// The one way a screen shares: hand the item to the platform's sharer, then say in the screen's
// message bar how it went. No sharer at hand and a sharer that could do nothing are told alike, as
// the failure; any other failure is the action's.

// Shares a text and says `shared`, or "공유하지 못했어요. 다시 시도해 주세요".
ScreenAction shareOrSay(QWidget *screen, std::shared_ptr<TextSharer> sharer, QString text, QString shared);

// Shares the picture file at `path` (none when it is missing) and says `shared`, or "사진을 공유하지
// 못했어요".
ScreenAction shareOrSay(QWidget *screen, std::shared_ptr<PhotoSharer> sharer, std::optional<QString> path,
                        QString shared);

} // namespace velto
