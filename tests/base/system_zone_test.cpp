/*
 * Checks that followSystemZone leaves a TZ the user set alone, and otherwise keeps local times
 * equal to the system zone's, also after a reload.
 */
#include "base/system_zone.h"
#include "support/scoped_environment.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimeZone>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <vector>

namespace velto {
namespace {

// The offsets the local zone gives a spread of instants, winter and summer over the years.
std::vector<int> localOffsets()
{
    std::vector<int> offsets;
    // Steps of 17 days from 1970 to near the end of 2029 give 1289 samples, so a zone that differs
    // just in its summer time is told apart too.
    for (qint64 day = 0; day < 365 * 60; day += 17)
        offsets.push_back(QDateTime::fromSecsSinceEpoch(day * 86'400 + 3'600, Qt::LocalTime).offsetFromUtc());
    return offsets;
}

TEST(SystemZone, AZoneTheUserSetIsLeftAlone)
{
    const test::ScopedEnvironment zone("TZ", "America/Havana");
    QObject owner;
    followSystemZone(owner);
    EXPECT_EQ(qgetenv("TZ"), "America/Havana");
    EXPECT_EQ(owner.findChild<QFileSystemWatcher *>(), nullptr);
}

TEST(SystemZone, WithoutAZoneSetLocalTimesStayThoseOfTheSystemsZoneThroughReloads)
{
    const test::ScopedEnvironment restore("TZ", {});
    qunsetenv("TZ");
    // Read before followSystemZone can set TZ, as this is what the later offsets are measured
    // against.
    const std::vector<int> system = localOffsets();
    const QByteArray systemId = QTimeZone::systemTimeZoneId();
    QObject owner;
    followSystemZone(owner);
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    // In glibc a leading colon makes the rest of TZ the path of a zone file.
    EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
    const auto *watch = owner.findChild<QFileSystemWatcher *>();
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->directories().contains(u"/etc"));
#endif
    EXPECT_EQ(localOffsets(), system);
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), systemId);
    reloadSystemZone();
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
#endif
    EXPECT_EQ(localOffsets(), system);
}

} // namespace
} // namespace velto
