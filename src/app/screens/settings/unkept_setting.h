#pragma once

#include "widgets/frame/screen_action.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

enum class PictureSaved;

// Says in the page's message bar that a setting it changed was not stored: the change stays in
// effect until the program ends, and the next start shows the older one.
void sayUnkept(QWidget *page);

// Awaits the save of a setting the page changed and says so when the store did not keep it.
ScreenAction tellUnkept(QWidget *page, QCoro::Task<bool> saving);

// Says how a change of a setting naming a picture ended, when it did not go through: a new picture
// as "사진을 불러오지 못했어요.", anything else as a setting not kept. Nothing for none (the user
// cancelled).
void tellPictureSaved(QWidget *page, std::optional<PictureSaved> saved);

// Awaits such a change and says how it ended.
ScreenAction tellPictureSaved(QWidget *page, QCoro::Task<PictureSaved> saving);

} // namespace velto
