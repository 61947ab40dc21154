#include "peak_memory.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velto::test {

namespace {

[[nodiscard]] qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

qint64 peakMemoryGrowth(const std::function<void()> &work)
{
    // "5" resets the peak to the present size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    EXPECT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
    clear.close();
    const qint64 before = statusKilobytes("VmRSS");
    work();
    return (statusKilobytes("VmHWM") - before) * 1024;
}

} // namespace velto::test
