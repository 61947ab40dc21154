/*
 * Converts between QDateTime and the backend's ISO text: UTC on the way out, local time on the way
 * in.
 */
#include "iso_time.h"

namespace velto::backend {

QString utcStamp(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> localMomentOf(const QString &text)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toLocalTime();
}

} // namespace velto::backend
