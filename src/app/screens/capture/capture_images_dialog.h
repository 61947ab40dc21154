#pragma once

#include "widgets/frame/open_route.h"

#include <QImage>
#include <QList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// The held pictures large, one page each, turned sideways and each zoomable, until closed.
[[nodiscard]] QCoro::Task<std::optional<NoResult>> showCaptureImages(const QWidget *context, QList<QImage> pictures);

} // namespace velto
