#pragma once

#include "models/day_photo.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velto {

// One picture to attach.
struct PhotoInput {
    QString path;
    QDate day;
    // Known to the caller already; it wins over the picture's EXIF time.
    std::optional<QDateTime> takenAt;
    std::optional<QString> eventId;
    QString visibility = ContentVisibility::private_;
};

} // namespace velto
