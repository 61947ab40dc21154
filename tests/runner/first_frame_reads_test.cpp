#include "first_frame_launch.h"
#include "host_program.h"
#include "models/app_font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using velto::AppFont;
using namespace Qt::Literals::StringLiterals;

// The files a traced run opened, from strace's own log: "PID openat(AT_FDCWD, "/path", …) = 5".
// A call left unfinished in the log counts as opened.
struct Trace {
    qint64 pid = 0;
    QStringList opened;
};

Trace readTrace(const QString &path)
{
    QFile file(path);
    Trace trace;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return trace;
    static const QRegularExpression call(uR"re(^(\d+)\s+open(?:at)?\((?:[^,"]*, )?"([^"]*)"(.*)$)re"_s);
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = call.match(QString::fromUtf8(file.readLine()));
        if (!match.hasMatch())
            continue;
        if (trace.pid == 0)
            trace.pid = match.captured(1).toLongLong();
        if (!match.captured(3).contains(u"= -1"_s))
            trace.opened.append(QDir::cleanPath(match.captured(2)));
    }
    return trace;
}

// The start reads the chosen font's files and no other font file but the emoji font, which a
// machine without a colour emoji font of its own needs registered before any text is drawn; no
// licence text: those wait until a screen asks for them.
TEST(HostStart, ReadsTheChosenFontAloneAndNoLicenceBeforeItsFirstFrame)
{
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString log = home.filePath(u"opened.trace"_s);
    QProcess traced;
    traced.setProcessEnvironment(velto::bench::firstStartEnvironment(home.path()));
    traced.start(strace, {u"-f"_s, u"-qq"_s, u"-e"_s, u"trace=open,openat"_s, u"-o"_s, log, hostProgram()});
    ASSERT_TRUE(traced.waitForStarted(5000));
    const bool drawn = velto::bench::readFirstFrame(traced, QDeadlineTimer(30000)).has_value();
    // Ending the host lets strace finish its log and end on its own; the log is read whole after
    // that, never while strace may still be writing it.
    if (const qint64 host = readTrace(log).pid; host != 0)
        ::kill(static_cast<pid_t>(host), SIGKILL);
    if (!traced.waitForFinished(5000)) {
        traced.kill();
        traced.waitForFinished();
    }
    const Trace trace = readTrace(log);
    if (!drawn && trace.opened.isEmpty())
        GTEST_SKIP() << "strace cannot trace here: " << traced.readAllStandardError().toStdString();
    ASSERT_TRUE(drawn) << traced.readAllStandardError().toStdString();

    const QString fonts = QFileInfo(hostProgram()).absolutePath() + u"/assets/fonts/"_s;
    const QString chosen = fonts + AppFont().spec().family + u'/';
    const QString emoji = fonts + u"NotoEmoji/"_s;
    QStringList chosenFiles;
    for (const QString &path : trace.opened) {
        if (!path.startsWith(fonts) || QFileInfo(path).isDir() || path.startsWith(emoji))
            continue;
        if (path.startsWith(chosen))
            chosenFiles.append(path);
        else
            ADD_FAILURE() << "read at start: " << path.toStdString();
    }
    EXPECT_FALSE(chosenFiles.isEmpty()) << "the trace shows no font of " << chosen.toStdString();
}

} // namespace
