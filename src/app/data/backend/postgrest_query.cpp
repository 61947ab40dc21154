/*
 * Builds PostgREST requests and turns their answers into rows. Filters, order and limit gather in
 * m_parameters in call order until request() encodes them with the table into an HttpRequest.
 * Reads then pass through readRows or readPage, which parse the body as a row list, while writes
 * pass through discardReply, which waits for the answer and drops it. Procedure calls post to the
 * rpc path instead and share the page handling. The BackendClient is held by pointer or reference
 * throughout, so it must outlive each running task.
 */
#include "postgrest_query.h"

#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

QJsonArray rowsOf(const HttpReply &reply)
{
    const QJsonValue rows = parseJsonBody(BackendApi::rest, reply.body);
    // An object or a bare value is thrown as a bad reply, so a caller never mistakes it for an
    // empty list.
    if (!rows.isArray())
        throw BackendError(BackendApi::rest, BackendFailure::badReply, u"The answer is not a row list"_s);
    return rows.toArray();
}

// Takes the request by value, so it lives in the coroutine's frame while the send is awaited, even
// after the builder is gone.
[[nodiscard]] QCoro::Task<QJsonArray> readRows(BackendClient &http, HttpRequest request)
{
    const HttpReply reply = co_await http.send(BackendApi::rest, std::move(request));
    co_return rowsOf(reply);
}

// The count from a Content-Range such as "0-999/2500", "*/0" or, uncounted, "0-999/*". An
// answer without one is taken as all there is from the offset on.
RowPage pageOf(const HttpReply &reply, qint64 offset)
{
    RowPage page{.rows = rowsOf(reply), .total = std::nullopt};
    const QByteArray range = reply.header("Content-Range");
    const qsizetype slash = range.indexOf('/');
    if (slash < 0) {
        // 50 rows read from offset 200 give a total of 250, so a paged read sees its end here.
        page.total = offset + page.rows.size();
        return page;
    }
    bool counted = false;
    // "0-999/2500" gives 2500; the "*" of an uncounted answer fails to parse and leaves the total
    // none.
    if (const qint64 total = range.mid(slash + 1).toLongLong(&counted); counted)
        page.total = total;
    return page;
}

[[nodiscard]] QCoro::Task<RowPage> readPage(BackendClient &http, HttpRequest request, qint64 offset)
{
    const HttpReply reply = co_await http.send(BackendApi::rest, std::move(request));
    co_return pageOf(reply, offset);
}

// Drops the answer but not a failure: an exception from the send passes on to whoever awaits this
// task.
[[nodiscard]] QCoro::Task<> discardReply(QCoro::Task<HttpReply> sending)
{
    co_await std::move(sending);
}

} // namespace

// Appends without looking for the key, so eq and gte on the same column are both sent, and both
// must hold.
PostgrestQuery &PostgrestQuery::add(const QString &key, const QString &value)
{
    m_parameters.append({key, value});
    return *this;
}

PostgrestQuery &PostgrestQuery::eq(const QString &column, const QString &value)
{
    return add(column, u"eq."_s + value);
}

PostgrestQuery &PostgrestQuery::gte(const QString &column, const QString &value)
{
    return add(column, u"gte."_s + value);
}

PostgrestQuery &PostgrestQuery::isNull(const QString &column)
{
    return add(column, u"is.null"_s);
}

PostgrestQuery &PostgrestQuery::notNull(const QString &column)
{
    return add(column, u"not.is.null"_s);
}

PostgrestQuery &PostgrestQuery::order(const QString &column, bool ascending)
{
    const QString term = column + (ascending ? u".asc"_s : u".desc"_s);
    const auto ordered = std::find_if(m_parameters.begin(), m_parameters.end(),
                                      [](const auto &parameter) { return parameter.first == u"order"_s; });
    // PostgREST takes one order parameter with the columns separated by commas.
    if (ordered == m_parameters.end())
        return add(u"order"_s, term);
    // Ordering by day ascending, then id descending, gives "day.asc,id.desc"; the earlier column
    // stays the stronger one.
    ordered->second += u',' + term;
    return *this;
}

PostgrestQuery &PostgrestQuery::limit(int count)
{
    return add(u"limit"_s, QString::number(count));
}

QByteArray PostgrestQuery::query() const
{
    QByteArray query;
    for (const auto &[key, value] : m_parameters) {
        if (!query.isEmpty())
            query += '&';
        // Key and value are encoded apart, so an & or = inside a value becomes %26 or %3D and
        // cannot split the parameter.
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return query;
}

// Every method carries the collected parameters, which is how the filters reach update and delete_
// as well as the reads.
HttpRequest PostgrestQuery::request(QByteArray method) const
{
    return HttpRequest{.method = std::move(method),
                       .path = u"/rest/v1/"_s + QString::fromLatin1(QUrl::toPercentEncoding(m_table)),
                       .query = query()};
}

QCoro::Task<QJsonArray> PostgrestQuery::get() const
{
    return readRows(*m_http, request("GET"));
}

QCoro::Task<RowPage> PostgrestQuery::getPage(qint64 offset, bool counted) const
{
    // The offset goes into a copy, so the same builder can be asked for one page after another
    // without gathering offsets.
    PostgrestQuery paged(*this);
    if (offset > 0)
        paged.add(u"offset"_s, QString::number(offset));
    HttpRequest sending = paged.request("GET");
    if (counted)
        sending.headers = {{"Prefer", "count=exact"}};
    return readPage(*m_http, std::move(sending), offset);
}

// Shared by upsert and insertNew, which differ only in the resolution. With return=minimal the
// server need not send the stored rows back, as discardReply would drop them anyway.
QCoro::Task<> PostgrestQuery::insert(const QJsonArray &rows, const QByteArray &resolution) const
{
    HttpRequest sending = request("POST");
    sending.headers = {{"Content-Type", "application/json"},
                       {"Prefer", "resolution=" + resolution + ",return=minimal"}};
    sending.body = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    return discardReply(m_http->send(BackendApi::rest, std::move(sending)));
}

QCoro::Task<> PostgrestQuery::upsert(const QJsonArray &rows) const
{
    return insert(rows, "merge-duplicates");
}

QCoro::Task<> PostgrestQuery::insertNew(const QJsonArray &rows) const
{
    return insert(rows, "ignore-duplicates");
}

// The filters alone choose the rows: with none added, the request addresses the whole table. The
// same holds for delete_.
QCoro::Task<> PostgrestQuery::update(const QJsonObject &values) const
{
    HttpRequest sending = request("PATCH");
    sending.headers = {{"Content-Type", "application/json"}, {"Prefer", "return=minimal"}};
    sending.body = QJsonDocument(values).toJson(QJsonDocument::Compact);
    return discardReply(m_http->send(BackendApi::rest, std::move(sending)));
}

QCoro::Task<> PostgrestQuery::delete_() const
{
    HttpRequest sending = request("DELETE");
    sending.headers = {{"Prefer", "return=minimal"}};
    return discardReply(m_http->send(BackendApi::rest, std::move(sending)));
}

// A coroutine, so name and params are taken by value: a caller's temporaries would be gone once it
// suspends.
QCoro::Task<QJsonValue> callProcedure(BackendClient &http, QString name, QJsonObject params)
{
    HttpRequest request = jsonRequest("POST", u"/rest/v1/rpc/"_s + name, QJsonDocument(params));
    const HttpReply reply = co_await http.send(BackendApi::rest, std::move(request));
    co_return parseJsonBody(BackendApi::rest, reply.body);
}

QCoro::Task<RowPage> callProcedurePage(BackendClient &http, QString name, QJsonObject params, qint64 offset,
                                       bool counted)
{
    HttpRequest request = jsonRequest("POST", u"/rest/v1/rpc/"_s + name, QJsonDocument(params));
    // The offset goes into the query part, because the body holds the procedure's own parameters.
    if (offset > 0)
        request.query = "offset=" + QByteArray::number(offset);
    // Appended, not assigned, to keep any headers jsonRequest has set.
    if (counted)
        request.headers.append(std::pair<QByteArray, QByteArray>("Prefer", "count=exact"));
    return readPage(http, std::move(request), offset);
}

} // namespace velto::backend
