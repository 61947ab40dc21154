/*
 * Marks a key as busy until its hold ends, and refuses a key already marked.
 */
#include "busy_keys.h"

namespace velto {

std::optional<BusyKeys::Hold> BusyKeys::hold(const QString &key)
{
    if (m_keys->contains(key))
        return std::nullopt;
    m_keys->insert(key);
    // The raw pointer is enough: the hold locks the set before it runs the lambda.
    QSet<QString> *keys = m_keys.get();
    return Hold(m_keys, [keys, key] { keys->remove(key); });
}

} // namespace velto
