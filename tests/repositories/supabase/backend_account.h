#pragma once

#include "data/backend/supabase_client.h"
#include "repositories/supabase_event_repository.h"
#include "repositories/supabase_photo_repository.h"
#include "repositories/supabase_theme_repository.h"
#include "support/local_backend.h"
#include "support/repository_contract.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// One device of a user of the local test backend: a client signed in as the user and the four
// backend repositories over it.
class BackendAccount
{
public:
    // A device of a new user.
    BackendAccount();
    // Another device of the same user.
    explicit BackendAccount(const BackendUser &user, backend::SupabaseOptions options = {});

    [[nodiscard]] const BackendUser &user() const { return m_user; }
    [[nodiscard]] backend::SupabaseClient &client() const { return *m_client; }
    [[nodiscard]] RepositorySet repositories() const;

    [[nodiscard]] SupabaseEventRepository &events() const { return *m_events; }
    [[nodiscard]] SupabaseThemeRepository &themes() const { return *m_themes; }
    [[nodiscard]] SupabasePhotoRepository &photos() const { return *m_photos; }
    [[nodiscard]] SupabaseNoteRepository &notes() const { return *m_notes; }

private:
    BackendUser m_user;
    QTemporaryDir m_sessionFolder;
    // Before the repositories, so that it outlives them.
    std::unique_ptr<backend::SupabaseClient> m_client;
    std::unique_ptr<SupabaseEventRepository> m_events;
    std::unique_ptr<SupabaseThemeRepository> m_themes;
    std::unique_ptr<SupabasePhotoRepository> m_photos;
    std::unique_ptr<SupabaseNoteRepository> m_notes;
};

// What is really stored, read past row-level security: the rows of "table?query".
[[nodiscard]] QJsonArray storedRows(const QString &tableAndQuery);
// Writes or deletes rows past row-level security, as another program could; fails the test
// when the backend refuses.
void storeRows(const QString &table, const QJsonArray &rows);
void deleteRows(const QString &tableAndQuery);
// A test control of the gateway; fails the test when it is refused.
void control(const QString &name, const QJsonObject &body);

} // namespace velto::test
