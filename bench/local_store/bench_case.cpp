#include "bench_case.h"

#include <stdexcept>
#include <string>

namespace velto::bench {

QString scratchTemplate(const QString &root)
{
    return root + QStringLiteral("/velto-bench-XXXXXX");
}

void require(bool holds, const char *what)
{
    if (!holds)
        throw std::runtime_error(std::string("check failed: ") + what);
}

} // namespace velto::bench
