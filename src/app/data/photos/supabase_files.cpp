/*
 * Stores one user's pictures in a bucket of the backend's storage, each under a path that starts
 * with the user's id. The three operations check names first and differ in how they fail: upload
 * raises a converted failure, while download and remove log a backend error and carry on.
 */
#include "supabase_files.h"

#include "data/backend/supabase_client.h"
#include "data/sync_failure.h"
#include "models/photo_file_name.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

Q_LOGGING_CATEGORY(filesLog, "velto.files")

const QString kBucket = u"photos"_s;

} // namespace

SupabaseFiles::SupabaseFiles(backend::SupabaseClient &client, QString userId)
    : m_client(client), m_userId(std::move(userId))
{
}

QString SupabaseFiles::objectPath(const QString &name) const
{
    return m_userId + u'/' + name;
}

QCoro::Task<> SupabaseFiles::upload(QString name, QByteArray bytes)
{
    // Checked outside the try, so this error reaches the caller as it is and not as a sync
    // failure.
    if (!isPhotoFileName(name))
        throw std::invalid_argument("not a photo file name of this program");
    try {
        co_await m_client.storage().upload(kBucket, objectPath(name), std::move(bytes), "image/jpeg");
    } catch (...) {
        throw syncFailure(std::current_exception(), backend::BackendApi::storage, &SyncException::uploadRefused);
    }
}

QCoro::Task<std::optional<QByteArray>> SupabaseFiles::download(QString name)
{
    if (!isPhotoFileName(name))
        co_return std::nullopt;
    try {
        // Awaited inside the try; handing the task on unawaited would let its failure escape the
        // handler below.
        co_return co_await m_client.storage().download(kBucket, objectPath(name));
    } catch (const backend::BackendError &error) {
        // Missing until the next photo list asks again.
        qCDebug(filesLog, "download failed: %s", error.what());
        co_return std::nullopt;
    }
}

QCoro::Task<> SupabaseFiles::remove(QStringList names)
{
    QStringList paths;
    for (const QString &name : std::as_const(names)) {
        // A foreign name is skipped and the others are still removed.
        if (isPhotoFileName(name))
            paths.append(objectPath(name));
    }
    if (paths.isEmpty())
        co_return;
    try {
        co_await m_client.storage().remove(kBucket, paths);
    } catch (const backend::BackendError &error) {
        // A leftover object costs space only; the record is gone already.
        qCInfo(filesLog, "removing stored photos failed: %s", error.what());
    }
}

} // namespace velto
