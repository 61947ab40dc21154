/*
 * Measures how far some work raises the process's resident memory, by resetting the kernel's peak
 * counter under /proc, running the work and reading the peak back.
 */
#include "peak_memory.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

[[nodiscard]] qint64 statusKilobytes(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    const QRegularExpression line(u"^%1:\\s+(\\d+) kB"_s.arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

qint64 peakMemoryGrowth(const std::function<void()> &work)
{
    // "5" resets the peak to the present size.
    QFile clear(u"/proc/self/clear_refs"_s);
    EXPECT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
    // QFile buffers what is written, so closing hands the reset to the kernel before the starting
    // size is read.
    clear.close();
    const qint64 before = statusKilobytes("VmRSS");
    work();
    return (statusKilobytes("VmHWM") - before) * 1024;
}

} // namespace velto::test
