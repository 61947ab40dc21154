#include "keychain_secret.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>

#include <memory>

namespace velto::backend {

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <typename Job>
using JobPtr = std::unique_ptr<Job, DeleteLater>;

template <typename Job>
JobPtr<Job> makeJob(const QString &service, const QString &key)
{
    JobPtr<Job> job(new Job(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it; the job reports on a later turn of the event loop.
[[nodiscard]] QCoro::Task<KeychainSecret::Outcome> run(QKeychain::Job *job)
{
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    switch (job->error()) {
    case QKeychain::NoError:
        co_return KeychainSecret::Outcome::done;
    case QKeychain::EntryNotFound:
        co_return KeychainSecret::Outcome::absent;
    default:
        co_return KeychainSecret::Outcome::unavailable;
    }
}

} // namespace

QCoro::Task<KeychainSecret::Read> KeychainSecret::read() const
{
    const auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, m_key);
    const Outcome outcome = co_await run(job.get());
    co_return Read{.outcome = outcome, .value = outcome == Outcome::done ? job->textData() : QString()};
}

QCoro::Task<KeychainSecret::Outcome> KeychainSecret::write(QString value) const
{
    const auto job = makeJob<QKeychain::WritePasswordJob>(m_service, m_key);
    job->setTextData(value);
    const Outcome outcome = co_await run(job.get());
    co_return outcome;
}

QCoro::Task<KeychainSecret::Outcome> KeychainSecret::remove() const
{
    const auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, m_key);
    const Outcome outcome = co_await run(job.get());
    co_return outcome;
}

} // namespace velto::backend
