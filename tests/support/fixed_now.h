#pragma once

#include "models/time_range.h"

#include <QDateTime>

#include <functional>
#include <utility>

namespace velto::test {

// The calendar's clock (veltoNow) stands at a moment the test chooses, for as long as this lives.
class FixedNow
{
public:
    explicit FixedNow(const QDateTime &now) : m_saved(std::exchange(veltoNow, [this] { return m_now; })), m_now(now) {}
    ~FixedNow() { veltoNow = m_saved; }
    FixedNow(const FixedNow &) = delete;
    FixedNow &operator=(const FixedNow &) = delete;

    void set(const QDateTime &now) { m_now = now; }

private:
    std::function<QDateTime()> m_saved;
    QDateTime m_now;
};

} // namespace velto::test
