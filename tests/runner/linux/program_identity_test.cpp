#include "program_identity.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

TEST(ProgramIdentity, NamesTheProgramOnceWithItsVersionEntryAndIcon)
{
    velto::setProgramIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("velto"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0+1"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("velto.com"));
    // An organisation name would move the program's data folder.
    EXPECT_TRUE(QCoreApplication::organizationName().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("velto"));
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(sizes, expected);
}

} // namespace
