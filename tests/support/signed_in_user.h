#pragma once

#include "data/backend/supabase_client.h"
#include "models/event.h"
#include "support/local_backend.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// A new user of the local test backend with this nickname, signed in on a client of their own.
class SignedInUser
{
public:
    explicit SignedInUser(const QString &nickname);

    [[nodiscard]] const BackendUser &user() const { return m_user; }
    [[nodiscard]] const QString &id() const { return m_user.id; }
    [[nodiscard]] backend::SupabaseClient &client() const { return *m_client; }

private:
    BackendUser m_user;
    QTemporaryDir m_sessionFolder;
    std::unique_ptr<backend::SupabaseClient> m_client;
};

// Makes the two users friends, as an accepted request would.
void makeFriends(const SignedInUser &a, const SignedInUser &b);

// Leaves a friend request from `from` to `to`, not yet answered.
void requestFriendship(const SignedInUser &from, const SignedInUser &to);

// Keeps the entries in the user's calendar on the backend, through the user's own client.
void saveEvents(const SignedInUser &user, const QList<Event> &events);

} // namespace velto::test
