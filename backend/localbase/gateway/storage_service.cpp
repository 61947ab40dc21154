#include "storage_service.h"

#include "json_body.h"
#include "pg_transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::StringLiterals;

namespace {

// Uploads to a bucket without a size limit of its own stop here.
constexpr qint64 defaultSizeLimit = 50LL * 1024 * 1024;

HttpResponse storageError(int status, const QString &error, const QString &message)
{
    return HttpResponse::json(
        status, QJsonObject{{u"statusCode"_s, QString::number(status)}, {u"error"_s, error}, {u"message"_s, message}});
}

HttpResponse fromDatabase(const PgError &error)
{
    if (error.sqlState == "42501") {
        return storageError(403, u"Unauthorized"_s, error.message);
    }
    if (error.sqlState == "23505") {
        return storageError(409, u"Duplicate"_s, u"The resource already exists"_s);
    }
    if (error.sqlState.startsWith("22") || error.sqlState.startsWith("23")) {
        return storageError(400, u"Bad Request"_s, error.message);
    }
    return storageError(500, u"Internal"_s, error.message);
}

// Object names are paths of non-empty segments.
bool validName(const QString &name)
{
    return !name.isEmpty() && !name.split(u'/').contains(QString());
}

QStringList textArray(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        texts.append(item.toString());
    }
    return texts;
}

} // namespace

StorageService::StorageService(PgConnection &database, const IdentityResolver &identities, ObjectFiles &files)
    : m_database(database), m_identities(identities), m_files(files)
{
}

HttpResponse StorageService::handle(const HttpRequest &request, const QString &subPath)
{
    const auto resolved = m_identities.resolve(request);
    if (const auto *problem = std::get_if<IdentityProblem>(&resolved)) {
        return storageError(403, u"Unauthorized"_s,
                            *problem == IdentityProblem::expiredToken ? u"jwt expired"_s : u"invalid signature"_s);
    }
    const Identity &identity = std::get<Identity>(resolved);
    // /object/<bucket>[/<name>]
    const QStringList segments = subPath.mid(1).split(u'/');
    if (segments.size() < 2 || segments[0] != u"object"_s || segments[1].isEmpty()) {
        return storageError(404, u"not_found"_s, u"Route not found"_s);
    }
    const QString bucketId = segments[1];
    const QString name = segments.mid(2).join(u'/');
    try {
        if (segments.size() == 2 && request.method == "DELETE") {
            return remove(request, identity, bucketId);
        }
        if (segments.size() > 2 && (request.method == "POST" || request.method == "PUT")) {
            // PUT replaces, POST replaces only when asked to.
            const bool upsert = request.method == "PUT" || request.header("x-upsert").toLower() == "true";
            return upload(request, identity, bucketId, name, upsert);
        }
        if (segments.size() > 2 && request.method == "GET") {
            return download(identity, bucketId, name);
        }
    } catch (const PgException &exception) {
        return fromDatabase(exception.error());
    }
    return storageError(405, u"Method not allowed"_s, u"Method not allowed"_s);
}

BodyLimit StorageService::bodyLimit(const HttpRequest &head, const QString &subPath)
{
    const QStringList segments = subPath.mid(1).split(u'/');
    const bool upload =
        segments.size() > 2 && segments[0] == u"object"_s && (head.method == "POST" || head.method == "PUT");
    if (!upload) {
        return {.bytes = maxJsonBodyBytes,
                .tooLarge = storageError(413, u"Payload too large"_s, u"The request body is too large"_s)};
    }
    qint64 limit = defaultSizeLimit;
    try {
        PgTransaction transaction(m_database);
        limit = bucket(transaction, segments[1]).value_or(Bucket{}).sizeLimit.value_or(defaultSizeLimit);
    } catch (const PgException &) {
        // The upload itself reports what is wrong with the bucket; the general limit holds meanwhile.
    }
    return {.bytes = limit,
            .tooLarge = storageError(413, u"Payload too large"_s, u"The object exceeded the maximum allowed size"_s)};
}

HttpResponse StorageService::upload(const HttpRequest &request, const Identity &identity, const QString &bucketId,
                                    const QString &name, bool upsert)
{
    if (!validName(name)) {
        return storageError(400, u"Invalid key"_s, u"Invalid key: "_s + name);
    }
    PgTransaction transaction(m_database);
    const std::optional<Bucket> found = bucket(transaction, bucketId);
    if (!found) {
        return storageError(404, u"Bucket not found"_s, u"Bucket not found"_s);
    }
    if (request.body.size() > found->sizeLimit.value_or(defaultSizeLimit)) {
        return storageError(413, u"Payload too large"_s, u"The object exceeded the maximum allowed size"_s);
    }
    const QByteArray contentType = request.header("content-type").split(';').first().trimmed();
    const QString mimeType = contentType.isEmpty() ? u"application/octet-stream"_s : QString::fromLatin1(contentType);
    if (found->mimeTypes && !found->mimeTypes->contains(mimeType)) {
        return storageError(415, u"invalid_mime_type"_s, u"mime type %1 is not supported"_s.arg(mimeType));
    }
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
    transaction.actAs(identity);
    const QByteArray conflict = upsert ? " on conflict (bucket_id, name) do update set metadata = excluded.metadata, "
                                         "owner = excluded.owner, owner_id = excluded.owner_id, updated_at = now()"_ba
                                       : QByteArray();
    const PgResult stored = transaction.exec("insert into storage.objects (bucket_id, name, owner, owner_id, metadata) "
                                             "values ($1, $2, nullif($3, '')::uuid, nullif($3, ''), $4::jsonb)"_ba +
                                                 conflict + " returning id::text"_ba,
                                             {bucketId.toUtf8(), name.toUtf8(), identity.userId().toUtf8(),
                                              QJsonDocument(metadata).toJson(QJsonDocument::Compact)});
    const QString id = stored.text(0, 0);
    if (!m_files.stage(id, request.body)) {
        return storageError(500, u"Internal"_s, u"the object could not be written"_s);
    }
    try {
        transaction.commit();
    } catch (const PgException &) {
        m_files.discard(id);
        throw;
    }
    m_files.publish(id);
    return HttpResponse::json(200, QJsonObject{{u"Key"_s, bucketId + u'/' + name}, {u"Id"_s, id}});
}

HttpResponse StorageService::download(const Identity &identity, const QString &bucketId, const QString &name)
{
    PgTransaction transaction(m_database);
    transaction.actAs(identity);
    const PgResult found = transaction.exec(R"sql(
select id::text, coalesce(metadata ->> 'mimetype', 'application/octet-stream'), coalesce(metadata ->> 'cacheControl', ''),
       coalesce(metadata ->> 'eTag', '')
from storage.objects where bucket_id = $1 and name = $2
)sql"_ba,
                                            {bucketId.toUtf8(), name.toUtf8()});
    transaction.commit();
    const std::optional<QByteArray> bytes = found.rowCount() == 0 ? std::nullopt : m_files.read(found.text(0, 0));
    if (!bytes) {
        return storageError(404, u"not_found"_s, u"Object not found"_s);
    }
    HttpResponse response = HttpResponse::bytes(200, found.value(0, 1), *bytes);
    if (!found.value(0, 2).isEmpty()) {
        response.headers.append({"cache-control"_ba, found.value(0, 2)});
    }
    response.headers.append({"etag"_ba, found.value(0, 3)});
    return response;
}

HttpResponse StorageService::remove(const HttpRequest &request, const Identity &identity, const QString &bucketId)
{
    const std::optional<QJsonObject> body = jsonObjectBody(request);
    const QJsonValue prefixes = body ? body->value(u"prefixes"_s) : QJsonValue();
    const QJsonArray list = prefixes.toArray();
    if (!prefixes.isArray() || list.isEmpty() || list.size() > 1000 ||
        std::any_of(list.begin(), list.end(), [](const QJsonValue &item) { return !item.isString(); })) {
        return storageError(400, u"Bad Request"_s, u"prefixes must be a list of 1 to 1000 object names"_s);
    }
    PgTransaction transaction(m_database);
    transaction.actAs(identity);
    const PgResult deleted = transaction.exec(R"sql(
with deleted as (
  delete from storage.objects
  where bucket_id = $1 and name in (select json_array_elements_text($2::json))
  returning *
)
select coalesce(json_agg(json_build_object(
         'name', name, 'bucket_id', bucket_id, 'owner', owner, 'owner_id', owner_id, 'id', id,
         'updated_at', updated_at, 'created_at', created_at, 'last_accessed_at', last_accessed_at,
         'metadata', metadata) order by name), '[]')::text,
       coalesce(json_agg(id), '[]')::text
from deleted
)sql"_ba,
                                              {bucketId.toUtf8(), QJsonDocument(list).toJson(QJsonDocument::Compact)});
    transaction.commit();
    for (const QString &id : textArray(QJsonDocument::fromJson(deleted.value(0, 1)).array())) {
        m_files.remove(id);
    }
    return HttpResponse::jsonText(200, deleted.value(0, 0));
}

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
    if (!found.isNull(0, 1)) {
        bucket.mimeTypes = textArray(QJsonDocument::fromJson(found.value(0, 1)).array());
    }
    return bucket;
}

} // namespace velto::gateway
