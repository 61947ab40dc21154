#pragma once

#include <QByteArrayView>

namespace velto::gateway {

// Compares secrets in a time that does not tell where the first difference is.
[[nodiscard]] bool constantTimeEqual(QByteArrayView a, QByteArrayView b);

} // namespace velto::gateway
