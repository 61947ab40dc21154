#pragma once

#include "data/backend/supabase_client.h"
#include "support/local_backend.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// A device of a new user of the local test backend, signed in.
class SignedInDevice
{
public:
    SignedInDevice();

    [[nodiscard]] const BackendUser &user() const { return m_user; }
    [[nodiscard]] backend::SupabaseClient &client() const { return *m_client; }

private:
    BackendUser m_user;
    QTemporaryDir m_sessionFolder;
    std::unique_ptr<backend::SupabaseClient> m_client;
};

// The names of the objects under the user's folder of the bucket "photos", read past its rules.
[[nodiscard]] QStringList storedPhotoObjects(const QString &userId);

} // namespace velto::test
