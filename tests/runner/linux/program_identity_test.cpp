/*
 * Calls setProgramIdentity() once and reads the results back through Qt's application-wide
 * getters, from the name and version to the sizes the window icon offers.
 */
#include "program_identity.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ProgramIdentity, NamesTheProgramOnceWithItsVersionEntryAndIcon)
{
    velto::setProgramIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), u"velto"_s);
    EXPECT_EQ(QCoreApplication::applicationVersion(), u"1.0.0+1"_s);
    EXPECT_EQ(QCoreApplication::organizationDomain(), u"velto.com"_s);
    // An organisation name would move the program's data folder.
    EXPECT_TRUE(QCoreApplication::organizationName().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"velto"_s);
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    // Sorting by width makes the comparison independent of the order in which the icon lists its
    // sizes; a missing or additional size still fails.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(sizes, expected);
}

} // namespace
