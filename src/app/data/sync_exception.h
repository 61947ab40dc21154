#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace velto {

// A failure of a data, friend, chat, safety or photo operation, with a ready Korean message that
// screens show unchanged.
class SyncException : public std::exception
{
public:
    explicit SyncException(QString message);

    // Network trouble, whichever service met it, reads the same.
    [[nodiscard]] static SyncException networkFailure();
    // The server turned a write down; its own words go in the brackets.
    [[nodiscard]] static SyncException saveRefused(const QString &serverMessage);

    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A photo limit was reached; shown like any other sync failure.
class PhotoLimitException : public SyncException
{
public:
    // More than 4 photos linked to one event.
    [[nodiscard]] static PhotoLimitException perEvent();
    // More than 1500 photos in one account.
    [[nodiscard]] static PhotoLimitException perAccount();

private:
    explicit PhotoLimitException(QString message);
};

} // namespace velto
