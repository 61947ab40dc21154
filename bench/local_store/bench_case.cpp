/*
 * Gives the cases a folder pattern whose XXXXXX QTemporaryDir replaces, and stops a wrong result
 * with an exception.
 */
#include "bench_case.h"

#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

QString scratchTemplate(const QString &root)
{
    return root + u"/velto-bench-XXXXXX"_s;
}

void require(bool holds, const char *what)
{
    if (!holds)
        throw std::runtime_error(std::string("check failed: ") + what);
}

} // namespace velto::bench
