#pragma once

#include "base/clock.h"
#include "keychain_secret.h"
#include "session.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto::backend {

// Keeps the signed-in session between runs: in the system keychain when a secret service
// answers, otherwise in a file of its own, readable by the user alone (0600), in the
// application data folder. Never in the preference file.
class SessionStore
{
public:
    enum class Backing { keychainOrFile, fileOnly };

    // `projectHost` keeps sessions of different backend projects apart. The clock dates a stored
    // session that tells only its lifetime; it must outlive the store.
    SessionStore(const QString &folder, const QString &projectHost, const Clock &clock,
                 Backing backing = Backing::keychainOrFile);

    // The stored session, or none when nothing readable is stored. Never fails.
    [[nodiscard]] QCoro::Task<std::optional<Session>> load() const;
    // Failures are swallowed: the session then lives for this run only.
    [[nodiscard]] QCoro::Task<> save(Session session) const;
    [[nodiscard]] QCoro::Task<> clear() const;

    [[nodiscard]] const QString &filePath() const { return m_filePath; }

private:
    [[nodiscard]] std::optional<Session> parse(const QByteArray &data) const;
    [[nodiscard]] std::optional<Session> readFile() const;
    [[nodiscard]] bool writeFile(const QByteArray &data) const;

    QString m_filePath;
    KeychainSecret m_keychain;
    const Clock *m_clock;
    Backing m_backing;
};

} // namespace velto::backend
