#pragma once

#include "support/fake_backend_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>

namespace velto::test {

// A table as a server that caps its answers pages it: the rows as they stand, in the order
// asked, from the requested offset on and at most `cap` of them, with PostgREST's Content-Range
// and 416 for an offset past the rows.
struct PagedTable {
    QJsonArray rows;
    qsizetype cap = 7;
    bool counted = true;

    [[nodiscard]] FakeResponse answer(const RecordedRequest &request) const
    {
        const qsizetype offset =
            QUrlQuery(QString::fromLatin1(request.query())).queryItemValue(QStringLiteral("offset")).toLongLong();
        const QByteArray total = counted ? QByteArray::number(rows.size()) : QByteArray("*");
        if (offset > rows.size())
            return FakeResponse{.status = 416,
                                .body = R"({"code":"PGRST103","message":"Requested range not satisfiable"})"};
        QJsonArray page;
        for (qsizetype place = offset; place < std::min(rows.size(), offset + cap); ++place)
            page.append(rows[place]);
        const QByteArray range = page.isEmpty() ? "*/" + total
                                                : QByteArray::number(offset) + '-' +
                                                      QByteArray::number(offset + page.size() - 1) + '/' + total;
        return FakeResponse{.body = QJsonDocument(page).toJson(QJsonDocument::Compact),
                            .headers = {{"Content-Range", range}}};
    }
};

// The offsets the reads asked for, 0 for none.
[[nodiscard]] inline QList<qint64> offsetsOf(const QList<RecordedRequest> &requests)
{
    QList<qint64> offsets;
    for (const RecordedRequest &request : requests)
        offsets.append(
            QUrlQuery(QString::fromLatin1(request.query())).queryItemValue(QStringLiteral("offset")).toLongLong());
    return offsets;
}

} // namespace velto::test
