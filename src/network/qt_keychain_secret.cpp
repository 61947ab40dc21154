/*
 * Reads, writes and removes a keychain entry, each as a coroutine around one QtKeychain job.
 * makeJob() sets the job up, run() starts it and turns its error into an outcome, and the job
 * stays owned by the calling coroutine until the result is taken. Failures come back as outcomes.
 */
#include "qt_keychain_secret.h"

#include "later_deleted.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>

namespace velto::backend {

namespace {

template <typename Job>
LaterDeleted<Job> makeJob(const QString &service, const QString &key)
{
    LaterDeleted<Job> job(new Job(service));
    // A QtKeychain job deletes itself after finishing by default, which would clash with the owner
    // here, who still reads its error and text and then deletes it.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it; the job reports on a later turn of the event loop.
[[nodiscard]] QCoro::Task<SecretOutcome> run(QKeychain::Job *job)
{
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    switch (job->error()) {
    case QKeychain::NoError:
        co_return SecretOutcome::done;
    case QKeychain::EntryNotFound:
        co_return SecretOutcome::absent;
    // Every error but a missing entry ends here, so a denied access and a keychain that is not
    // running look alike to the caller.
    default:
        co_return SecretOutcome::unavailable;
    }
}

} // namespace

QCoro::Task<SecretRead> readKeychainSecret(QString service, QString key)
{
    const auto job = makeJob<QKeychain::ReadPasswordJob>(service, key);
    const SecretOutcome outcome = co_await run(job.get());
    co_return SecretRead{.outcome = outcome, .value = outcome == SecretOutcome::done ? job->textData() : QString()};
}

QCoro::Task<SecretOutcome> writeKeychainSecret(QString service, QString key, QString value)
{
    const auto job = makeJob<QKeychain::WritePasswordJob>(service, key);
    job->setTextData(value);
    const SecretOutcome outcome = co_await run(job.get());
    co_return outcome;
}

QCoro::Task<SecretOutcome> removeKeychainSecret(QString service, QString key)
{
    const auto job = makeJob<QKeychain::DeletePasswordJob>(service, key);
    const SecretOutcome outcome = co_await run(job.get());
    co_return outcome;
}

} // namespace velto::backend
