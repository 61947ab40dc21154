/*
 * Collects the differences of all byte pairs before deciding, so only unequal lengths end the
 * comparison early.
 */
#include "constant_time_equal.h"

namespace velto::gateway {

bool constantTimeEqual(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

} // namespace velto::gateway
