/*
 * Keeps uploaded bytes in a map by name; each operation logs its call before it can fail or wait,
 * so attempts that did not succeed are listed too.
 */
#include "support/fake_remote_files.h"

#include "data/sync_exception.h"

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

QCoro::Task<> FakeRemoteFiles::upload(QString name, QByteArray bytes)
{
    calls.append(u"upload "_s + name);
    // Failed uploads count as well: with failUpload at 2, the second attempt throws before storing
    // anything and a retry, being the third, succeeds.
    if (++uploads == failUpload)
        throw SyncException::networkFailure();
    objects.insert(name, bytes);
    co_return;
}

QCoro::Task<std::optional<QByteArray>> FakeRemoteFiles::download(QString name)
{
    calls.append(u"download "_s + name);
    if (downloadsWait)
        (void)co_await *downloadsWait;
    if (!objects.contains(name))
        co_return std::nullopt;
    co_return objects.value(name);
}

QCoro::Task<> FakeRemoteFiles::remove(QStringList names)
{
    calls.append(u"remove "_s + names.join(u' '));
    for (const QString &name : std::as_const(names))
        objects.remove(name);
    co_return;
}

} // namespace velto::test
