#pragma once

#include "models/birthday.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace velto {

// The signed-in user's own profile, kept by the backend. Compared by identity.
struct Profile {
    QString nickname;   // empty when the backend has none
    QString friendCode; // empty when none
    std::optional<Birthday> birthday;
};

// A profile from its row of the "profiles" table; a birthday that is missing, partly missing or
// no real date counts as none.
[[nodiscard]] Profile profileOf(const QJsonObject &row);

} // namespace velto
