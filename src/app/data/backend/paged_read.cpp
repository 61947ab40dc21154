#include "paged_read.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

// Each start over needs rows to be deleted or moved between the pages of a read.
constexpr int kAttempts = 4;

// The page of rows from a place on, with the count of all rows when `counted`.
using PageReader = std::function<QCoro::Task<RowPage>(qint64 offset, bool counted)>;

// A page as made on arrival, with the count of all rows when the server counted them.
template <typename Page>
struct Answer {
    Page rows;
    std::optional<qint64> total;
};

// The page made as soon as it arrives, whatever the order the pages come in; none when its
// offset lies past the rows: some were deleted since the last page.
template <typename Page, typename Make>
[[nodiscard]] QCoro::Task<std::optional<Answer<Page>>> madeOnArrival(QCoro::Task<RowPage> reading, Make make)
{
    try {
        RowPage page = co_await std::move(reading);
        co_return Answer<Page>{.rows = make(page.rows), .total = page.total};
    } catch (const BackendError &error) {
        if (error.failure != BackendFailure::http || error.status != 416)
            throw;
    }
    co_return std::nullopt;
}

// The rows as they came, for a read that needs nothing more of them.
class PlainRows
{
public:
    using Page = QJsonArray;
    struct Make {
        QJsonArray operator()(const QJsonArray &rows) const { return rows; }
    };

    explicit PlainRows(QStringList keyColumns) : m_keyColumns(std::move(keyColumns)) {}

    [[nodiscard]] Make make() const { return {}; }
    void restart(std::optional<qint64> /*total*/) { m_rows = {}; }
    void take(const QJsonArray &page, qsizetype from)
    {
        for (qsizetype place = from; place < page.size(); ++place)
            m_rows.append(page[place]);
    }
    // The place in the page of the row with the same key as the last row taken, or -1.
    [[nodiscard]] qsizetype placeOfLast(const QJsonArray &page) const
    {
        const QJsonObject last = m_rows.last().toObject();
        for (qsizetype place = 0; place < page.size(); ++place) {
            const QJsonObject candidate = page[place].toObject();
            const bool same = std::all_of(m_keyColumns.begin(), m_keyColumns.end(), [&](const QString &column) {
                return candidate.value(column) == last.value(column);
            });
            if (same)
                return place;
        }
        return -1;
    }
    [[nodiscard]] bool spoilt() const { return false; }
    [[nodiscard]] QJsonArray &rows() { return m_rows; }

private:
    QStringList m_keyColumns;
    QJsonArray m_rows;
};

// Each page's rows keyed as the page arrives, and taken into one keyed read.
class KeyedRows
{
public:
    using Page = KeyedPage;
    struct Make {
        RowKeying keying;
        KeyedPage operator()(const QJsonArray &rows) const { return keying.keyed(rows); }
    };

    explicit KeyedRows(RowKeying keying) : m_make{.keying = keying}, m_read(std::move(keying)) {}

    [[nodiscard]] const Make &make() const { return m_make; }
    void restart(std::optional<qint64> total) { m_read.restart(total); }
    void take(KeyedPage &page, qsizetype from) { m_read.take(std::move(page), from); }
    [[nodiscard]] qsizetype placeOfLast(const KeyedPage &page) const { return m_read.placeOfLast(page); }
    [[nodiscard]] bool spoilt() const { return m_read.spoilt(); }
    [[nodiscard]] KeyedRead &rows() { return m_read; }

private:
    Make m_make;
    KeyedRead m_read;
};

// The pages after the first, asked for all at once as soon as the first tells how many rows there
// are, each starting where the one before would end if no row moves. The server answers them in
// any order; they are made as they arrive and taken in order. Only the last is counted, for the
// read to see whether rows were added meanwhile. A page that was not asked for ahead is asked
// for when it is wanted.
template <typename Page, typename Make>
class PagesAhead
{
public:
    PagesAhead(const PageReader &pageAt, const Make &make, qint64 pageSize, qint64 total)
        : m_pageAt(pageAt), m_make(make)
    {
        // A page of one row would start where it ends.
        if (pageSize < 2)
            return;
        const qint64 step = pageSize - 1;
        for (qint64 offset = step; offset + 1 < total; offset += step)
            m_offsets.append(offset);
        for (const qint64 offset : std::as_const(m_offsets))
            m_pages.push_back(madeOnArrival<Page>(pageAt(offset, offset == m_offsets.last()), make));
    }

    [[nodiscard]] QCoro::Task<std::optional<Answer<Page>>> at(qint64 offset)
    {
        const qsizetype asked = m_offsets.indexOf(offset);
        if (asked < 0)
            return madeOnArrival<Page>(m_pageAt(offset, true), m_make);
        m_offsets[asked] = -1; // taken
        return std::move(m_pages[std::size_t(asked)]);
    }

private:
    const PageReader &m_pageAt;
    const Make &m_make;
    QList<qint64> m_offsets;
    std::vector<QCoro::Task<std::optional<Answer<Page>>>> m_pages; // of m_offsets, place by place
};

// Takes every row into `rows`; false when a page did not start where the one before ended.
template <typename Rows>
[[nodiscard]] QCoro::Task<bool> readOnce(const PageReader &pageAt, Rows &rows)
{
    using Page = typename Rows::Page;
    const auto &make = rows.make();
    std::optional<Answer<Page>> page = co_await madeOnArrival<Page>(pageAt(0, true), make);
    if (!page)
        co_return false;
    rows.restart(page->total);
    qint64 lastAt = page->rows.size() - 1; // the place of the last row read, as of the latest page
    bool fresh = page->rows.size() > 0;    // the latest page brought rows not read before
    const qint64 pageSize = page->rows.size();
    rows.take(page->rows, 0);
    PagesAhead<Page, std::decay_t<decltype(make)>> ahead(pageAt, make, pageSize, page->total.value_or(0));
    while (fresh && !rows.spoilt() && !(page->total && lastAt + 1 >= *page->total)) {
        page = co_await ahead.at(lastAt);
        const qsizetype at = page ? rows.placeOfLast(page->rows) : -1;
        if (at < 0)
            co_return false;
        const qsizetype size = page->rows.size();
        rows.take(page->rows, at + 1);
        fresh = at + 1 < size;
        lastAt += size - 1;
    }
    // An uncounted read ends at a page with nothing new; a counted one must have reached the end,
    // unless a row could not be read, which ends the read as it is.
    co_return rows.spoilt() || !page->total || lastAt + 1 >= *page->total;
}

template <typename Rows>
[[nodiscard]] QCoro::Task<> readAllPages(PageReader pageAt, Rows &rows)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const bool whole = co_await readOnce(pageAt, rows);
        if (whole)
            co_return;
    }
    throw BackendError(BackendApi::rest, BackendFailure::badReply,
                       u"The rows kept moving while they were read page by page"_s);
}

[[nodiscard]] QCoro::Task<QJsonArray> readAllPlainRows(PageReader pageAt, QStringList keyColumns)
{
    PlainRows rows(std::move(keyColumns));
    co_await readAllPages(std::move(pageAt), rows);
    co_return std::move(rows.rows());
}

[[nodiscard]] PageReader tableReader(PostgrestQuery query, const QList<RowOrder> &order)
{
    for (const RowOrder &column : order)
        query.order(column.column, column.ascending);
    return [query](qint64 offset, bool counted) { return query.getPage(offset, counted); };
}

QStringList columnsOf(const QList<RowOrder> &order)
{
    QStringList columns;
    for (const RowOrder &column : order)
        columns.append(column.column);
    return columns;
}

} // namespace

QCoro::Task<QJsonArray> readAllRows(PostgrestQuery query, QList<RowOrder> order)
{
    return readAllPlainRows(tableReader(std::move(query), order), columnsOf(order));
}

QCoro::Task<KeyedRead> readKeyedRows(PostgrestQuery query, RowKeying keying)
{
    KeyedRows rows(keying);
    co_await readAllPages(tableReader(std::move(query), keying.order()), rows);
    co_return std::move(rows.rows());
}

QCoro::Task<QJsonArray> readAllProcedureRows(BackendClient &http, QString name, QJsonObject params,
                                             QStringList keyColumns)
{
    return readAllPlainRows(
        [&http, name, params](qint64 offset, bool counted) {
            return callProcedurePage(http, name, params, offset, counted);
        },
        std::move(keyColumns));
}

} // namespace velto::backend
