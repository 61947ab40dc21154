/*
 * Serves uploads, downloads, deletions and listings of stored objects, with the rows in
 * storage.objects and the bytes kept through object_bytes. handle resolves the identity, parses
 * the path into a Route, opens one transaction and passes it to the method for that route. These
 * methods query storage.objects under the caller's role through actAs, so the database decides
 * what the caller may do, and switch to actAsOwner for the bytes. Each commits on its own success
 * path, and a database error raised on the way becomes an HTTP reply in handle.
 */
#include "storage_service.h"

#include "json_body.h"
#include "object_bytes.h"
#include "pg_transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// The status appears twice: as the HTTP status and, written as a string, in the body's statusCode.
HttpResponse storageError(int status, const QString &error, const QString &message)
{
    return HttpResponse::json(
        status, QJsonObject{{u"statusCode"_s, QString::number(status)}, {u"error"_s, error}, {u"message"_s, message}});
}

HttpResponse badRequest(const QString &message)
{
    return storageError(400, u"Bad Request"_s, message);
}

// Maps SQLSTATE codes to replies. 42501 is missing privilege, which a row-level security violation
// on a write raises too. 23505, a unique violation, must be tested before the general class 23, or
// a duplicate would be answered with 400 instead of 409. Classes 22 and 23 cover bad values and
// broken constraints, such as 22P02 for a malformed uuid.
HttpResponse fromDatabase(const PgError &error)
{
    if (error.sqlState == "42501") {
        return storageError(403, u"Unauthorized"_s, error.message);
    }
    if (error.sqlState == "23505") {
        return storageError(409, u"Duplicate"_s, u"The resource already exists"_s);
    }
    if (error.sqlState.startsWith("22") || error.sqlState.startsWith("23")) {
        return badRequest(error.message);
    }
    return storageError(500, u"Internal"_s, error.message);
}

// Covers tab, line breaks and DEL as well as U+0000, which a PostgreSQL text value cannot hold.
bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Object names are paths of non-empty segments, without control characters, within the key limit.
bool validName(const QString &name)
{
    // Splitting exposes empty segments: "/a", "a/" and "a//b" each contain one and are refused.
    // The limit counts UTF-8 bytes, not characters, so "é" uses two of them.
    return !name.isEmpty() && !name.split(u'/').contains(QString()) && !hasControlCharacter(name) &&
           name.toUtf8().size() <= StorageService::maxNameBytes;
}

// Shared by bodyLimit and upload, so the client gets the same reply whichever of the two finds the
// object too large.
HttpResponse objectTooLarge()
{
    return storageError(413, u"Payload too large"_s, u"The object exceeded the maximum allowed size"_s);
}

HttpResponse invalidName(const QString &name)
{
    return storageError(400, u"Invalid key"_s, u"Invalid key: "_s + name);
}

// A value that is not an array gives an empty list, and an item that is not a string an empty
// text.
QStringList textArray(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        texts.append(item.toString());
    }
    return texts;
}

// The user behind a signed-in token still exists; locked against an erasure until the request
// commits, so nothing is stored for a user who is gone.
bool userExists(PgTransaction &transaction, const Identity &identity)
{
    // The select needs no columns, since the row count alone answers the question. The key share
    // lock blocks a deletion of the user but not updates that leave its key alone.
    return transaction.exec("select from auth.users where id = $1::uuid for key share"_ba, {identity.userId().toUtf8()})
               .rowCount() == 1;
}

// The order of a listing: folders first, by name, then files by the chosen column.
std::optional<QByteArray> listingOrder(const QJsonObject &sortBy)
{
    // A missing or non-string entry falls back to name and asc. The direction is accepted in
    // either case, the column only as spelled below.
    const QString column = sortBy.value(u"column"_s).toString(u"name"_s);
    const QString order = sortBy.value(u"order"_s).toString(u"asc"_s).toLower();
    const QStringList columns{u"name"_s, u"updated_at"_s, u"created_at"_s, u"last_accessed_at"_s};
    if (!columns.contains(column) || (order != u"asc"_s && order != u"desc"_s)) {
        return std::nullopt;
    }
    // Both words come from the lists above, never from the request.
    const QByteArray direction = ' ' + order.toLatin1();
    // For updated_at and desc this gives: id is not null, case when id is null then name end desc,
    // updated_at desc, name. False sorts before true, so folders, which have a null id, lead in
    // both directions. The case is null for files, leaving them tied until the chosen column, and
    // the final name settles equal values.
    return "id is not null, case when id is null then name end"_ba + direction + ", "_ba + column.toLatin1() +
           direction + ", name"_ba;
}

// Deletes the named objects the identity may delete, the bytes going with their rows: the
// deleted objects as a JSON array, and how many.
PgResult deleteObjects(PgTransaction &transaction, const Identity &identity, const QString &bucketId,
                       const QJsonArray &names)
{
    transaction.actAs(identity);
    // The names travel as one JSON parameter, and a name listed twice does no harm within "in".
    // The final select aggregates without grouping, so it yields one row even if nothing was
    // deleted, with '[]' and 0; callers can read row 0 without a check.
    return transaction.exec(R"sql(
with deleted as (
  delete from storage.objects
  where bucket_id = $1 and name in (select json_array_elements_text($2::json))
  returning *
)
select coalesce(json_agg(json_build_object(
         'name', name, 'bucket_id', bucket_id, 'owner', owner, 'owner_id', owner_id, 'id', id,
         'updated_at', updated_at, 'created_at', created_at, 'last_accessed_at', last_accessed_at,
         'metadata', metadata) order by name), '[]')::text, count(*)
from deleted
)sql"_ba,
                            {bucketId.toUtf8(), QJsonDocument(names).toJson(QJsonDocument::Compact)});
}

} // namespace

StorageService::StorageService(PgConnection &database, const IdentityResolver &identities)
    : m_database(database), m_identities(identities)
{
}

HttpResponse StorageService::handle(const HttpRequest &request, const QString &subPath)
{
    const auto resolved = m_identities.resolve(request);
    // A token that fails to resolve ends the request here, before the path is looked at, so a bad
    // token on an unknown route gets 403 and not 404.
    if (const auto *problem = std::get_if<IdentityProblem>(&resolved)) {
        return storageError(403, u"Unauthorized"_s,
                            *problem == IdentityProblem::expiredToken ? u"jwt expired"_s : u"invalid signature"_s);
    }
    const Identity &identity = std::get<Identity>(resolved);
    const Route found = route(request, subPath);
    if (found.kind == Route::Kind::unknown) {
        return storageError(404, u"not_found"_s, u"Route not found"_s);
    }
    if (found.kind == Route::Kind::wrongMethod) {
        return storageError(405, u"Method not allowed"_s, u"Method not allowed"_s);
    }
    // The transaction covers both the user check and the answer, so the lock taken by userExists
    // lasts until the handler commits. Failures of either, including those of the commit, end in
    // the catch below.
    try {
        PgTransaction transaction(m_database);
        if (identity.isUser() && !userExists(transaction, identity)) {
            return storageError(403, u"Unauthorized"_s, u"User not found"_s);
        }
        return answer(transaction, request, found, identity);
    } catch (const PgException &exception) {
        return fromDatabase(exception.error());
    }
}

// Uses just the method and path of the request, so the limit can be known without its body. Routes
// other than an upload, unknown ones included, get the JSON limit.
BodyLimit StorageService::bodyLimit(const HttpRequest &head, const QString &subPath)
{
    const Route found = route(head, subPath);
    if (found.kind != Route::Kind::upload) {
        return {.bytes = maxJsonBodyBytes,
                .tooLarge = storageError(413, u"Payload too large"_s, u"The request body is too large"_s)};
    }
    PgTransaction transaction(m_database);
    // A limit set on the bucket replaces the default in both directions, so it may also be larger.
    const std::optional<Bucket> target = bucket(transaction, found.bucketId);
    // An unknown bucket is reported by the upload itself; the general limit holds meanwhile.
    return {.bytes = target ? target->sizeLimit.value_or(defaultSizeLimit) : defaultSizeLimit,
            .tooLarge = objectTooLarge()};
}

StorageService::Route StorageService::route(const HttpRequest &request, const QString &subPath)
{
    // mid(1) drops the leading slash: "/object/avatars/a/b.png" gives object, avatars, a, b.png,
    // hence the bucket avatars and the name a/b.png.
    const QStringList segments = subPath.mid(1).split(u'/');
    if (segments.size() < 2 || segments[0] != u"object"_s || segments[1].isEmpty()) {
        return {};
    }
    const QByteArray &method = request.method;
    // Starts as wrongMethod, so a method that no branch below takes, such as PATCH, is answered
    // with 405.
    Route found{.kind = Route::Kind::wrongMethod, .bucketId = segments[1], .name = segments.mid(2).join(u'/')};
    // Must come before the upload branch, which would read POST /object/list/avatars as an upload
    // of "avatars" into a bucket called "list".
    if (segments.size() == 3 && segments[1] == u"list"_s && method == "POST") {
        found = {.kind = Route::Kind::list, .bucketId = segments[2], .name = {}};
    } else if (segments.size() == 2) {
        found.kind = method == "DELETE" ? Route::Kind::remove : Route::Kind::wrongMethod;
    } else if (method == "POST" || method == "PUT") {
        found.kind = Route::Kind::upload;
    } else if (method == "GET") {
        found.kind = Route::Kind::download;
    } else if (method == "DELETE") {
        found.kind = Route::Kind::removeOne;
    }
    return found;
}

// Call it only after handle has answered unknown and wrongMethod: those two fall through to
// Q_UNREACHABLE, which is undefined behaviour in a release build. A new kind needs its own case
// here.
HttpResponse StorageService::answer(PgTransaction &transaction, const HttpRequest &request, const Route &route,
                                    const Identity &identity)
{
    switch (route.kind) {
    case Route::Kind::upload:
        return upload(transaction, request, identity, route);
    case Route::Kind::download:
        return download(transaction, identity, route);
    case Route::Kind::remove:
        return remove(transaction, request, identity, route);
    case Route::Kind::removeOne:
        return removeOne(transaction, identity, route);
    case Route::Kind::list:
        return list(transaction, request, identity, route);
    case Route::Kind::wrongMethod:
    case Route::Kind::unknown:
        break;
    }
    Q_UNREACHABLE();
}

// Checks name, bucket, size and type in this order, and the first failure decides the reply. The
// row is written before the bytes because they are stored under its id, and both become visible
// with the one commit.
HttpResponse StorageService::upload(PgTransaction &transaction, const HttpRequest &request, const Identity &identity,
                                    const Route &route)
{
    if (!validName(route.name)) {
        return invalidName(route.name);
    }
    // Read before actAs, so the caller's own rights play no part in finding the bucket and its
    // limits.
    const std::optional<Bucket> found = bucket(transaction, route.bucketId);
    if (!found) {
        return storageError(404, u"Bucket not found"_s, u"Bucket not found"_s);
    }
    if (request.body.size() > found->sizeLimit.value_or(defaultSizeLimit)) {
        return objectTooLarge();
    }
    // Parameters are cut off before the comparison and storage: "text/plain; charset=utf-8"
    // becomes "text/plain". A missing type counts as application/octet-stream and must pass the
    // bucket's list like any other.
    const QByteArray contentType = request.header("content-type").split(';').first().trimmed();
    const QString mimeType = contentType.isEmpty() ? u"application/octet-stream"_s : QString::fromLatin1(contentType);
    if (found->mimeTypes && !found->mimeTypes->contains(mimeType)) {
        return storageError(415, u"invalid_mime_type"_s, u"mime type %1 is not supported"_s.arg(mimeType));
    }
    // download reads mimetype, cacheControl and eTag back under these exact keys, so a renamed key
    // would silently fall back to its default there. The eTag is the MD5 of the body and is stored
    // with its quotes, ready to be sent as a header.
    const QJsonObject metadata{
        {u"eTag"_s,
         u"\"%1\""_s.arg(QString::fromLatin1(QCryptographicHash::hash(request.body, QCryptographicHash::Md5).toHex()))},
        {u"size"_s, request.body.size()},
        {u"mimetype"_s, mimeType},
        {u"cacheControl"_s, QString::fromLatin1(request.header("cache-control"))},
        {u"lastModified"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {u"contentLength"_s, request.body.size()},
        {u"httpStatusCode"_s, 200},
    };
    // PUT replaces, POST replaces only when asked to.
    const bool upsert = request.method == "PUT" || request.header("x-upsert").toLower() == "true";
    // With the clause, an existing row keeps its id and created_at, and returning gives that id,
    // so the new bytes are stored under the same key. Without it, an existing name raises 23505,
    // which fromDatabase answers with 409.
    const QByteArray conflict = upsert ? " on conflict (bucket_id, name) do update set metadata = excluded.metadata, "
                                         "owner = excluded.owner, owner_id = excluded.owner_id, updated_at = now()"_ba
                                       : QByteArray();
    // The insert runs as the caller, so the access rules of storage.objects apply to it. nullif
    // makes an empty user id null, which the cast to uuid would otherwise reject.
    transaction.actAs(identity);
    const PgResult stored = transaction.exec("insert into storage.objects (bucket_id, name, owner, owner_id, metadata) "
                                             "values ($1, $2, nullif($3, '')::uuid, nullif($3, ''), $4::jsonb)"_ba +
                                                 conflict + " returning id::text"_ba,
                                             {route.bucketId.toUtf8(), route.name.toUtf8(), identity.userId().toUtf8(),
                                              QJsonDocument(metadata).toJson(QJsonDocument::Compact)});
    const QString id = stored.text(0, 0);
    // Reached only once the insert was allowed. If storing the bytes throws, the commit is skipped
    // and the new row does not stay without them.
    transaction.actAsOwner();
    object_bytes::store(transaction, id, request.body);
    transaction.commit();
    return HttpResponse::json(200, QJsonObject{{u"Key"_s, route.bucketId + u'/' + route.name}, {u"Id"_s, id}});
}

HttpResponse StorageService::download(PgTransaction &transaction, const Identity &identity, const Route &route)
{
    // A lighter check than validName: a name with empty segments is simply looked up and gets 404
    // if no row has it.
    if (hasControlCharacter(route.name)) {
        return invalidName(route.name);
    }
    transaction.actAs(identity);
    const PgResult found = transaction.exec(R"sql(
select id::text, coalesce(metadata ->> 'mimetype', 'application/octet-stream'), coalesce(metadata ->> 'cacheControl', ''),
       coalesce(metadata ->> 'eTag', '')
from storage.objects where bucket_id = $1 and name = $2
)sql"_ba,
                                            {route.bucketId.toUtf8(), route.name.toUtf8()});
    // Under the caller's role a row hidden by the access rules looks the same as a missing one, so
    // both give 404.
    if (found.rowCount() == 0) {
        return storageError(404, u"not_found"_s, u"Object not found"_s);
    }
    transaction.actAsOwner();
    // Loaded as owner, but with the id from the row the caller was able to read; the order of the
    // two role switches is what guards the bytes.
    const std::optional<QByteArray> bytes = object_bytes::load(transaction, found.text(0, 0));
    transaction.commit();
    // A row whose bytes are absent is reported like a missing object.
    if (!bytes) {
        return storageError(404, u"not_found"_s, u"Object not found"_s);
    }
    HttpResponse response = HttpResponse::bytes(200, found.value(0, 1), *bytes);
    // An empty value stands for an upload that named no cache-control, and then no header is sent.
    if (!found.value(0, 2).isEmpty()) {
        response.headers.append({"cache-control"_ba, found.value(0, 2)});
    }
    response.headers.append({"etag"_ba, found.value(0, 3)});
    return response;
}

HttpResponse StorageService::remove(PgTransaction &transaction, const HttpRequest &request, const Identity &identity,
                                    const Route &route)
{
    const std::optional<QJsonObject> body = jsonObjectBody(request);
    const QJsonValue prefixes = body ? body->value(u"prefixes"_s) : QJsonValue();
    const QJsonArray list = prefixes.toArray();
    // toArray gives an empty list for other types, and a missing body leaves prefixes null, so
    // both end here with 400. The string check matters because json_array_elements_text would turn
    // a number into text and match it as a name.
    if (!prefixes.isArray() || list.isEmpty() || list.size() > 1000 ||
        std::any_of(list.begin(), list.end(), [](const QJsonValue &item) { return !item.isString(); })) {
        return badRequest(u"prefixes must be a list of 1 to 1000 object names"_s);
    }
    // Despite the key's name, the entries are compared as whole names: "a" does not delete "a/b".
    const PgResult deleted = deleteObjects(transaction, identity, route.bucketId, list);
    transaction.commit();
    // The status is 200 even if nothing matched; the client learns from the array which objects
    // are gone.
    return HttpResponse::jsonText(200, deleted.value(0, 0));
}

// Shares the bulk statement with a list of one name and uses its count column: 0 means that the
// object is missing or that the caller may not delete it, and both give 404.
HttpResponse StorageService::removeOne(PgTransaction &transaction, const Identity &identity, const Route &route)
{
    const PgResult deleted = deleteObjects(transaction, identity, route.bucketId, QJsonArray{route.name});
    transaction.commit();
    if (deleted.value(0, 1).toInt() == 0) {
        return storageError(404, u"not_found"_s, u"Object not found"_s);
    }
    return HttpResponse::json(200, QJsonObject{{u"message"_s, u"Successfully deleted"_s}});
}

// Builds the listing of one folder level in SQL. Deeper objects collapse into folder entries with
// a null id, objects on the level itself appear as files, and sorting and paging apply to the two
// together.
HttpResponse StorageService::list(PgTransaction &transaction, const HttpRequest &request, const Identity &identity,
                                  const Route &route)
{
    const std::optional<QJsonObject> body = jsonObjectBody(request);
    if (!body || !body->value(u"prefix"_s).isString()) {
        return badRequest(u"body must have required property 'prefix'"_s);
    }
    const QJsonValue givenLimit = body->value(u"limit"_s);
    const QJsonValue givenOffset = body->value(u"offset"_s);
    // Only an absent limit takes the default of 100; a given null or text goes through wholeNumber
    // like any other value. The upper bound is that of int, because the statement casts limit and
    // offset to ::int.
    const std::optional<qint64> limit =
        givenLimit.isUndefined() ? 100 : wholeNumber(givenLimit, 1, std::numeric_limits<int>::max());
    const std::optional<qint64> offset =
        givenOffset.isUndefined() ? 0 : wholeNumber(givenOffset, 0, std::numeric_limits<int>::max());
    // An absent sortBy becomes an empty object, which listingOrder reads as name, ascending.
    const std::optional<QByteArray> order = listingOrder(body->value(u"sortBy"_s).toObject());
    QString prefix = body->value(u"prefix"_s).toString();
    const QString search = body->value(u"search"_s).toString();
    if (!limit || !offset || !order || hasControlCharacter(prefix) || hasControlCharacter(search)) {
        return badRequest(u"limit, offset, sortBy, prefix or search is not valid"_s);
    }
    // The prefix names a folder; the listing shows what lies one level below it.
    if (!prefix.isEmpty() && !prefix.endsWith(u'/')) {
        // The slash keeps siblings out: "docs" would also match "docs-old/x", while "docs/" does
        // not.
        prefix += u'/';
    }
    // Gives the 1-based index of the segment to show. "docs/" has one slash, so level is 2:
    // docs/a/b.txt has three segments and appears as the folder a, docs/c.txt has two and appears
    // as the file c.txt. An empty prefix gives 1. The search text directly follows the prefix in
    // the pattern, so it matches the start of that segment.
    const QByteArray level = QByteArray::number(prefix.count(u'/') + 1);
    const QByteArray entries = R"sql(
with matching as (
  select * from storage.objects where bucket_id = $1 and name ilike $2 || $3 || '%'
),
entries as (
  select path_tokens[$4::int] as name, null::uuid as id, null::timestamptz as updated_at,
         null::timestamptz as created_at, null::timestamptz as last_accessed_at, null::jsonb as metadata
  from matching where array_length(path_tokens, 1) <> $4::int
  group by path_tokens[$4::int]
  union all
  select path_tokens[$4::int], id, updated_at, created_at, last_accessed_at, metadata
  from matching where array_length(path_tokens, 1) = $4::int
)
)sql"_ba;
    // The order is spliced in as text because a column or direction cannot be a bound parameter;
    // listingOrder builds it from fixed words.
    const QByteArray page =
        ", page as (select * from entries order by "_ba + *order + " limit $5::int offset $6::int) "_ba;
    transaction.actAs(identity);
    // The order is given a second time because json_agg promises none of its own, even over a
    // sorted page. An empty page gives '[]'.
    const PgResult listed = transaction.exec(entries + page + "select coalesce(json_agg(page order by "_ba + *order +
                                                 "), '[]')::text from page"_ba,
                                             {route.bucketId.toUtf8(), prefix.toUtf8(), search.toUtf8(), level,
                                              QByteArray::number(*limit), QByteArray::number(*offset)});
    transaction.commit();
    return HttpResponse::jsonText(200, listed.value(0, 0));
}

// Tells a missing bucket, nullopt, from one without limits of its own, whose fields stay unset. An
// unset sizeLimit makes callers use the default, and unset mimeTypes let any type pass.
std::optional<StorageService::Bucket> StorageService::bucket(PgTransaction &transaction, const QString &id)
{
    const PgResult found = transaction.exec(R"sql(
select file_size_limit, array_to_json(allowed_mime_types)::text from storage.buckets where id = $1
)sql"_ba,
                                            {id.toUtf8()});
    if (found.rowCount() == 0) {
        return std::nullopt;
    }
    Bucket bucket{.id = id, .sizeLimit = std::nullopt, .mimeTypes = std::nullopt};
    if (!found.isNull(0, 0)) {
        bucket.sizeLimit = found.value(0, 0).toLongLong();
    }
    // The query turns the SQL array into JSON so that it can be parsed here. A null array stays
    // unset, whereas an empty one becomes an empty list, which matches no type.
    if (!found.isNull(0, 1)) {
        bucket.mimeTypes = textArray(QJsonDocument::fromJson(found.value(0, 1)).array());
    }
    return bucket;
}

} // namespace velto::gateway
