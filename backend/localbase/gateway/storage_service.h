#pragma once

#include "gateway_service.h"
#include "identity_resolver.h"
#include "object_files.h"
#include "pg_connection.h"

namespace velto::gateway {

class PgTransaction;

// /storage/v1/object: Supabase Storage's upload (x-upsert), download and delete by prefixes.
// Rows of storage.objects are written as the requesting user, so the bucket's row-level
// policies decide; the bytes live in ObjectFiles. Errors come as {statusCode, error, message}.
class StorageService : public GatewayService
{
public:
    StorageService(PgConnection &database, const IdentityResolver &identities, ObjectFiles &files);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;

private:
    struct Bucket {
        QString id;
        std::optional<qint64> sizeLimit;
        std::optional<QStringList> mimeTypes;
    };

    [[nodiscard]] HttpResponse upload(const HttpRequest &request, const Identity &identity, const QString &bucketId,
                                      const QString &name, bool upsert);
    [[nodiscard]] HttpResponse download(const Identity &identity, const QString &bucketId, const QString &name);
    [[nodiscard]] HttpResponse remove(const HttpRequest &request, const Identity &identity, const QString &bucketId);
    // The bucket, read as the owner since clients may not read storage.buckets.
    [[nodiscard]] static std::optional<Bucket> bucket(PgTransaction &transaction, const QString &id);

    PgConnection &m_database;
    const IdentityResolver &m_identities;
    ObjectFiles &m_files;
};

} // namespace velto::gateway
