/*
 * Uploads, downloads and removes stored objects by building HTTP requests and sending them through
 * the shared HTTP client. Upload and download name the object in the URL path, while remove()
 * lists its objects in the body. The coroutines take their arguments by value, so these stay alive
 * while a request is under way.
 */
#include "storage_client.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

QString segment(const QString &text)
{
    return u'/' + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString bucketPath(const QString &bucket)
{
    return u"/storage/v1/object"_s + segment(bucket);
}

// Each segment encoded on its own, so the slashes between them stay path separators.
QString objectPath(const QString &bucket, const QString &path)
{
    QString encoded = bucketPath(bucket);
    // Bucket "pics" with "u1/my photo.png" gives "/storage/v1/object/pics/u1/my%20photo.png".
    // Empty parts are kept, so a leading slash in the path yields a double slash.
    for (const QString &part : path.split(u'/'))
        encoded += segment(part);
    return encoded;
}

} // namespace

QCoro::Task<> StorageClient::upload(QString bucket, QString path, QByteArray bytes, QByteArray contentType,
                                    int cacheSeconds) const
{
    // The upsert header asks the server to replace an object already at this path.
    HttpRequest request{.method = "POST",
                        .path = objectPath(bucket, path),
                        .headers = {{"Content-Type", contentType},
                                    {"Cache-Control", "max-age=" + QByteArray::number(cacheSeconds)},
                                    {"x-upsert", "true"}},
                        .body = std::move(bytes)};
    co_await m_http.send(BackendApi::storage, std::move(request));
}

QCoro::Task<QByteArray> StorageClient::download(QString bucket, QString path) const
{
    HttpRequest request{.path = objectPath(bucket, path)};
    HttpReply reply = co_await m_http.send(BackendApi::storage, std::move(request));
    co_return std::move(reply.body);
}

QCoro::Task<> StorageClient::remove(QString bucket, QStringList paths) const
{
    // These paths travel as JSON, so they are not percent-encoded, and one request covers the
    // whole list.
    const QJsonObject body{{"prefixes"_L1, QJsonArray::fromStringList(paths)}};
    HttpRequest request = jsonRequest("DELETE", bucketPath(bucket), QJsonDocument(body));
    co_await m_http.send(BackendApi::storage, std::move(request));
}

} // namespace velto::backend
