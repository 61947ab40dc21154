/*
 * Makes and checks salted password digests. The stored text carries its own round count and salt,
 * so passwordMatches repeats the derivation from that text alone and compares the digests.
 */
#include "password_hash.h"

#include "constant_time_equal.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Enough for a test backend; a real one would take many more rounds.
constexpr int rounds = 4096;
constexpr int digestBytes = 32;
const QByteArray scheme = "pbkdf2-sha256"_ba;

QByteArray digest(const QString &password, const QByteArray &salt, int roundCount)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, roundCount,
                                              digestBytes);
}

} // namespace

QByteArray hashPassword(const QString &password)
{
    // A fresh salt for each call, so the same password gives a different text each time.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return scheme + '$' + QByteArray::number(rounds) + '$' + salt.toBase64() + '$' +
           digest(password, salt, rounds).toBase64();
}

bool passwordMatches(const QString &password, const QByteArray &stored)
{
    // Base64 has no '$', so a well-formed text splits into exactly four parts.
    const QList<QByteArray> parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != scheme) {
        return false;
    }
    bool valid = false;
    // The stored count is used, not the constant, so older digests still match after the constant
    // changes.
    const int roundCount = parts[1].toInt(&valid);
    if (!valid || roundCount <= 0) {
        return false;
    }
    const QByteArray expected = QByteArray::fromBase64(parts[3]);
    const QByteArray given = digest(password, QByteArray::fromBase64(parts[2]), roundCount);
    return constantTimeEqual(expected, given);
}

} // namespace velto::gateway
