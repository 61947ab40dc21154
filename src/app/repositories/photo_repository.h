#pragma once

#include "base/value_stream.h"
#include "models/day_photo.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// Photo records only; the picture files belong to the photo service.
class PhotoRepository
{
public:
    virtual ~PhotoRepository() = default;

    // Ordered by createdAt.
    [[nodiscard]] virtual ListStream<DayPhoto> watchAll() = 0;
    // A photo whose id is stored replaces the stored one entirely.
    [[nodiscard]] virtual QCoro::Task<> addAll(QList<DayPhoto> photos) = 0;
    // The photos of one attach, added as addAll does in one write that counts the photos stored
    // at that moment: when an entry would then hold more than kPhotosPerEvent photos, or an
    // account more than kPhotosPerAccount, none is added and PhotoLimitException is raised.
    [[nodiscard]] virtual QCoro::Task<> addWithinLimits(QList<DayPhoto> photos) = 0;
    [[nodiscard]] virtual QCoro::Task<> delete_(QString id) = 0;
    // Links the photo to an event, or unlinks it with none.
    [[nodiscard]] virtual QCoro::Task<> setEvent(QString photoId, std::optional<QString> eventId) = 0;
};

} // namespace velto
