#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "pg_connection.h"

#include <QStringList>

#include <optional>

namespace velto::gateway {

class PgTransaction;

// /storage/v1/object: Supabase Storage's upload (x-upsert), download, listing and delete by
// prefixes. Rows of storage.objects are read and written as the requesting user, so the
// bucket's row-level policies decide; the bytes live beside them (object_bytes). A signed-in
// user's token is only taken while the user exists. Errors come as {statusCode, error, message}.
class StorageService : public GatewayService
{
public:
    // Uploads to a bucket without a size limit of its own stop here, as on a hosted project.
    static constexpr qint64 defaultSizeLimit = 50LL * 1024 * 1024;
    // The longest object name in UTF-8 bytes, S3's limit of a key.
    static constexpr qsizetype maxNameBytes = 1024;

    StorageService(PgConnection &database, const IdentityResolver &identities);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;

private:
    struct Bucket {
        QString id;
        std::optional<qint64> sizeLimit;
        std::optional<QStringList> mimeTypes;
    };

    // What a request asks for: /object/<bucket>[/<name>] or /object/list/<bucket>.
    struct Route {
        enum class Kind { upload, download, remove, removeOne, list, wrongMethod, unknown };
        Kind kind = Kind::unknown;
        QString bucketId;
        QString name;
    };

    [[nodiscard]] static Route route(const HttpRequest &request, const QString &subPath);
    [[nodiscard]] HttpResponse answer(PgTransaction &transaction, const HttpRequest &request, const Route &route,
                                      const Identity &identity);
    [[nodiscard]] static HttpResponse upload(PgTransaction &transaction, const HttpRequest &request,
                                             const Identity &identity, const Route &route);
    [[nodiscard]] static HttpResponse download(PgTransaction &transaction, const Identity &identity,
                                               const Route &route);
    [[nodiscard]] static HttpResponse removeOne(PgTransaction &transaction, const Identity &identity,
                                                const Route &route);
    [[nodiscard]] static HttpResponse remove(PgTransaction &transaction, const HttpRequest &request,
                                             const Identity &identity, const Route &route);
    [[nodiscard]] static HttpResponse list(PgTransaction &transaction, const HttpRequest &request,
                                           const Identity &identity, const Route &route);
    // The bucket, read as the owner since clients may not read storage.buckets.
    [[nodiscard]] static std::optional<Bucket> bucket(PgTransaction &transaction, const QString &id);

    PgConnection &m_database;
    const IdentityResolver &m_identities;
};

} // namespace velto::gateway
