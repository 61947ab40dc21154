/*
 * Keeps the text for what() as stored UTF-8 bytes, so the pointer it returns outlives the call.
 */
#include "user_facing_error.h"

#include <utility>

namespace velto {

// Converts m_message, not the moved-from parameter; m_message is declared first, so it is already
// set.
UserFacingError::UserFacingError(QString message) : m_message(std::move(message)), m_description(m_message.toUtf8()) {}

UserFacingError::UserFacingError(QString message, const QString &description)
    : m_message(std::move(message)), m_description(description.toUtf8())
{
}

} // namespace velto
