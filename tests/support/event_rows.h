#pragma once

#include <QJsonObject>
#include <QString>

namespace velto::test {

// A row of the events table as the app writes it, with the columns a test varies.
[[nodiscard]] inline QJsonObject eventRow(const QString &userId, const QString &id,
                                          const QString &title = QStringLiteral("t"),
                                          const QString &startAt = QStringLiteral("2025-03-05T09:00:00"))
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("title"), title},
            {QStringLiteral("start_at"), startAt},
            {QStringLiteral("end_at"), startAt},
            {QStringLiteral("all_day"), false},
            {QStringLiteral("memo"), QString()},
            {QStringLiteral("visibility"), QStringLiteral("private")},
            {QStringLiteral("done"), false},
            {QStringLiteral("updated_at"), QStringLiteral("2025-03-05T00:00:00.000Z")}};
}

} // namespace velto::test
