#include "first_frame_launch.h"
#include "support/built_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// cmake --install into a prefix of the test's own: the program runs from there and a desktop finds
// its entry and icons.
class InstalledProgram : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<QTemporaryDir>();
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(VELTO_CMAKE),
                      {u"--install"_s, velto::test::buildFolder(), u"--prefix"_s, s_prefix->path()});
        install.waitForFinished(120000);
        s_installLog = install.readAll();
        s_installed = install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    }
    static void TearDownTestSuite() { s_prefix.reset(); }

    void SetUp() override { ASSERT_TRUE(s_installed) << s_installLog.toStdString(); }

    static QString installed(const QString &path) { return s_prefix->filePath(path); }

    static inline std::unique_ptr<QTemporaryDir> s_prefix;
    static inline QByteArray s_installLog;
    static inline bool s_installed = false;
};

TEST_F(InstalledProgram, LaysOutTheProgramItsLibraryAndAssetsInOneFolder)
{
    const QFileInfo command(installed(u"bin/velto"_s));
    EXPECT_TRUE(command.isSymLink());
    EXPECT_EQ(command.canonicalFilePath(), QFileInfo(installed(u"lib/velto/velto"_s)).canonicalFilePath());
    for (const QString &file :
         {u"lib/velto/app.so"_s, u"lib/velto/libvelto_engine.so"_s, u"lib/velto/libvelto_codecs.so"_s})
        EXPECT_TRUE(QFileInfo(installed(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(installed(u"lib/velto/assets/fonts"_s)).isDir());
}

TEST_F(InstalledProgram, HasADesktopEntryForTheProgramAndItsLinks)
{
    QFile entry(installed(u"share/applications/velto.desktop"_s));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    EXPECT_EQ(lines.first(), u"[Desktop Entry]"_s);
    for (const QString &line :
         {u"Type=Application"_s, u"Name=벨토"_s, u"Icon=velto"_s, u"MimeType=x-scheme-handler/velto;"_s,
          u"Exec=%1 %u"_s.arg(QDir::cleanPath(installed(u"bin/velto"_s)))})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

TEST_F(InstalledProgram, HasTheIconAtEverySizeOfTheIconTheme)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(installed(u"share/icons/hicolor/%1x%1/apps/velto.png"_s.arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

TEST_F(InstalledProgram, RunsFromItsCommand)
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(velto::bench::firstStartEnvironment(home.path()));
    program.start(installed(u"bin/velto"_s), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    EXPECT_TRUE(velto::bench::readFirstFrame(program, QDeadlineTimer(30000)).has_value())
        << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
