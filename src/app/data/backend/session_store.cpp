/*
 * Saves, loads and clears one session per project host, trying the keychain first unless the store
 * is set to files only. Both places hold the same compact JSON, and parse() turns it back into a
 * session. A keychain that does not report success makes load() and save() fall back to the file.
 */
#include "session_store.h"

#include "base/private_files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

QString storeName(const QString &projectHost)
{
    // Keeps the name usable as a file name: "localhost:8000" gives
    // "backend-session-localhost_8000".
    static const QRegularExpression unsafe(u"[^A-Za-z0-9.-]"_s);
    return u"backend-session-"_s + QString(projectHost).replace(unsafe, u"_"_s);
}

} // namespace

SessionStore::SessionStore(const QString &folder, const QString &projectHost, const Clock &clock, Backing backing)
    : m_filePath(QDir(folder).filePath(storeName(projectHost) + u".json"_s)),
      m_keychain(u"velto"_s, storeName(projectHost)), m_clock(&clock), m_backing(backing)
{
}

QCoro::Task<std::optional<Session>> SessionStore::load() const
{
    if (m_backing == Backing::keychainOrFile) {
        const KeychainSecret::Read read = co_await m_keychain.read();
        // A successful keychain read is final: if its text does not parse, the result is none and
        // the file is not consulted.
        if (read.outcome == KeychainSecret::Outcome::done)
            co_return parse(read.value.toUtf8());
    }
    co_return readFile();
}

QCoro::Task<> SessionStore::save(Session session) const
{
    const QByteArray data = QJsonDocument(session.toJson()).toJson(QJsonDocument::Compact);
    if (m_backing == Backing::keychainOrFile) {
        const KeychainSecret::Outcome outcome = co_await m_keychain.write(QString::fromUtf8(data));
        if (outcome == KeychainSecret::Outcome::done) {
            // Once the keychain holds it, no copy may stay behind on disk.
            QFile::remove(m_filePath);
            co_return;
        }
    }
    // When the write fails, the old file goes too, so that it cannot bring back an earlier
    // session.
    if (!writeFile(data))
        QFile::remove(m_filePath);
}

QCoro::Task<> SessionStore::clear() const
{
    // The file is removed whatever the keychain answers, since save() may have used either place.
    if (m_backing == Backing::keychainOrFile)
        co_await m_keychain.remove();
    QFile::remove(m_filePath);
}

std::optional<Session> SessionStore::parse(const QByteArray &data) const
{
    return Session::fromTokenReply(QJsonDocument::fromJson(data).object(), m_clock->now());
}

std::optional<Session> SessionStore::readFile() const
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

bool SessionStore::writeFile(const QByteArray &data) const
{
    return writePrivateFile(m_filePath, data);
}

} // namespace velto::backend
