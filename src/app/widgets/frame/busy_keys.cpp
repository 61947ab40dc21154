#include "busy_keys.h"

namespace velto {

BusyKeys::Hold::~Hold()
{
    // A moved-from hold has no keys left to clear.
    if (const std::shared_ptr<QSet<QString>> keys = m_keys.lock())
        keys->remove(m_key);
}

std::optional<BusyKeys::Hold> BusyKeys::hold(const QString &key)
{
    if (m_keys->contains(key))
        return std::nullopt;
    m_keys->insert(key);
    return Hold(m_keys, key);
}

} // namespace velto
