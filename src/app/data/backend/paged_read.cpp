#include "paged_read.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

// Each start over needs rows to be deleted or moved between the pages of a read.
constexpr int kAttempts = 4;

// The page of rows from a place on, with the count of all rows when `counted`.
using PageReader = std::function<QCoro::Task<RowPage>(qint64 offset, bool counted)>;

// The place in the page of the row with the same key as `row`, or -1.
qsizetype placeIn(const QJsonArray &page, const QJsonObject &row, const QStringList &keyColumns)
{
    for (qsizetype place = 0; place < page.size(); ++place) {
        const QJsonObject candidate = page[place].toObject();
        const bool same = std::all_of(keyColumns.begin(), keyColumns.end(), [&](const QString &column) {
            return candidate.value(column) == row.value(column);
        });
        if (same)
            return place;
    }
    return -1;
}

// The page, or none when its offset lies past the rows: some were deleted since the last page.
[[nodiscard]] QCoro::Task<std::optional<RowPage>> unlessPastTheEnd(QCoro::Task<RowPage> reading)
{
    try {
        co_return co_await std::move(reading);
    } catch (const BackendError &error) {
        if (error.failure != BackendFailure::http || error.status != 416)
            throw;
    }
    co_return std::nullopt;
}

// The pages after the first, asked for all at once as soon as the first tells how many rows there
// are, each starting where the one before would end if no row moves. The server answers them in
// any order; they are taken in order. Only the last is counted, for the read to see whether rows
// were added meanwhile. A page that was not asked for ahead is asked for when it is wanted.
class PagesAhead
{
public:
    PagesAhead(const PageReader &pageAt, qint64 pageSize, qint64 total) : m_pageAt(pageAt)
    {
        // A page of one row would start where it ends.
        if (pageSize < 2)
            return;
        const qint64 step = pageSize - 1;
        for (qint64 offset = step; offset + 1 < total; offset += step)
            m_offsets.append(offset);
        for (const qint64 offset : std::as_const(m_offsets))
            m_pages.push_back(unlessPastTheEnd(pageAt(offset, offset == m_offsets.last())));
    }

    [[nodiscard]] QCoro::Task<std::optional<RowPage>> at(qint64 offset)
    {
        const qsizetype asked = m_offsets.indexOf(offset);
        if (asked < 0)
            return unlessPastTheEnd(m_pageAt(offset, true));
        m_offsets[asked] = -1; // taken
        return std::move(m_pages[std::size_t(asked)]);
    }

private:
    const PageReader &m_pageAt;
    QList<qint64> m_offsets;
    std::vector<QCoro::Task<std::optional<RowPage>>> m_pages; // of m_offsets, place by place
};

// Every row, or none when a page did not start where the one before ended.
[[nodiscard]] QCoro::Task<std::optional<QJsonArray>> readOnce(const PageReader &pageAt, const QStringList &keyColumns)
{
    std::optional<RowPage> page = co_await unlessPastTheEnd(pageAt(0, true));
    if (!page)
        co_return std::nullopt;
    QJsonArray rows = page->rows;
    qint64 lastAt = rows.size() - 1; // the place of the last row read, as of the latest page
    bool fresh = !rows.isEmpty();    // the latest page brought rows not read before
    PagesAhead ahead(pageAt, rows.size(), page->total.value_or(0));
    while (fresh && !(page->total && lastAt + 1 >= *page->total)) {
        const QJsonObject last = rows.last().toObject();
        page = co_await ahead.at(lastAt);
        const qsizetype at = page ? placeIn(page->rows, last, keyColumns) : -1;
        if (at < 0)
            co_return std::nullopt;
        for (qsizetype place = at + 1; place < page->rows.size(); ++place)
            rows.append(page->rows[place]);
        fresh = at + 1 < page->rows.size();
        lastAt += page->rows.size() - 1;
    }
    // An uncounted read ends at a page with nothing new; a counted one must have reached the end.
    if (page->total && lastAt + 1 < *page->total)
        co_return std::nullopt;
    co_return rows;
}

[[nodiscard]] QCoro::Task<QJsonArray> readAllPages(PageReader pageAt, QStringList keyColumns)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::optional<QJsonArray> rows = co_await readOnce(pageAt, keyColumns);
        if (rows)
            co_return std::move(*rows);
    }
    throw BackendError(BackendApi::rest, BackendFailure::badReply,
                       u"The rows kept moving while they were read page by page"_s);
}

} // namespace

QCoro::Task<QJsonArray> readAllRows(PostgrestQuery query, QList<RowOrder> order)
{
    QStringList columns;
    for (const RowOrder &column : std::as_const(order)) {
        query.order(column.column, column.ascending);
        columns.append(column.column);
    }
    return readAllPages([query](qint64 offset, bool counted) { return query.getPage(offset, counted); },
                        std::move(columns));
}

QCoro::Task<QJsonArray> readAllProcedureRows(BackendClient &http, QString name, QJsonObject params,
                                             QStringList keyColumns)
{
    return readAllPages(
        [&http, name, params](qint64 offset, bool counted) {
            return callProcedurePage(http, name, params, offset, counted);
        },
        std::move(keyColumns));
}

} // namespace velto::backend
