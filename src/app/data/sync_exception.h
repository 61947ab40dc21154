#pragma once

#include "base/user_facing_error.h"

#include <QString>

#include <optional>

namespace velto {

// A failure of a data, friend, chat, safety or photo operation, with a ready Korean message that
// screens show unchanged.
class SyncException : public UserFacingError
{
public:
    explicit SyncException(QString message);

    // Network trouble, whichever service met it, reads the same.
    [[nodiscard]] static SyncException networkFailure();
    // The server turned a write down; its own words go in the brackets.
    [[nodiscard]] static SyncException saveRefused(const QString &serverMessage);
    // The file storage turned a photo down (its size, type or rights); its words in the brackets.
    [[nodiscard]] static SyncException uploadRefused(const QString &serverMessage);
};

// A photo limit was reached; shown like any other sync failure.
class PhotoLimitException : public SyncException
{
public:
    // More than 4 photos linked to one event.
    [[nodiscard]] static PhotoLimitException perEvent();
    // More than 1500 photos in one account.
    [[nodiscard]] static PhotoLimitException perAccount();
    // The limit a refusal of the backend names by its first words, if it names one.
    [[nodiscard]] static std::optional<PhotoLimitException> refusedBy(const QString &serverMessage);

private:
    explicit PhotoLimitException(QString message);
};

} // namespace velto
