#pragma once

#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// The picture files the stored settings name: the calendar's background, each widget kind's own
// picture (kept while the kind shows another, for a later switch back) and the chat's background.
// None when the preference file is there but cannot be read or understood: its settings may still
// name any picture.
[[nodiscard]] QCoro::Task<std::optional<QSet<QString>>> storedSettingsPictures();

} // namespace velto
