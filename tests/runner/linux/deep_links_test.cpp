/*
 * Tests how a link given to a later start reaches the instance already running: picking the link
 * from the arguments, sending it over a local socket, and choosing the socket's path. The channel
 * tests use a real socket in a temporary folder. The sending side blocks until it is answered, so
 * it runs on a second thread while the test's thread runs the event loop that serves the channel
 * and fills the signal spy.
 */
#include "deep_link_channel.h"
#include "deep_links.h"
#include "support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace velto::engine;

TEST(DeepLinks, TakesOnlyLinksOfTheProgramsScheme)
{
    // The scheme is matched whatever its case, but as a whole: veltox is another scheme. A bare
    // "velto:" with nothing after it is no link.
    const struct {
        const char *text;
        bool link;
    } cases[] = {{"velto://open/day/2025-03-07", true},
                 {"VELTO:open", true},
                 {"velto:", false},
                 {"https://example.org", false},
                 {"file:///tmp/x", false},
                 {"veltox://open", false},
                 {"--flag", false},
                 {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(deepLinkFrom(QString::fromUtf8(c.text)).has_value(), c.link) << c.text;
}

TEST(DeepLinks, FindsTheFirstLinkAmongTheArguments)
{
    EXPECT_EQ(deepLinkIn({"--x", "velto://a", "velto://b"}), QUrl(u"velto://a"_s));
    EXPECT_EQ(deepLinkIn({"--x", "https://example.org"}), std::nullopt);
    EXPECT_EQ(deepLinkIn({}), std::nullopt);
}

class DeepLinkChannelTest : public testing::Test
{
protected:
    // Runs a blocking hand-over on another thread while this one serves the channel.
    bool handOver(const QUrl &link)
    {
        // Called on this thread, the blocking hand-over would wait for an answer that only this
        // thread's event loop can give.
        auto sent = std::async(std::launch::async, [this, link] { return DeepLinkChannel::handOver(m_path, link); });
        return serveUntil(sent);
    }

    // Writes raw bytes as a peer would and gives the answer.
    QByteArray sendRaw(const QByteArray &bytes)
    {
        // Goes around DeepLinkChannel::handOver, so the receiving side's own check is what gets
        // tested.
        auto sent = std::async(std::launch::async, [this, bytes] {
            QLocalSocket socket;
            socket.connectToServer(m_path);
            if (!socket.waitForConnected(2000))
                return QByteArray("no connection");
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            // Collects until the channel closes the connection or stays silent for three seconds;
            // the bytes gather in the socket's buffer for readAll().
            while (socket.waitForReadyRead(3000)) {
            }
            return socket.readAll();
        });
        return serveUntil(sent);
    }

    template <typename T>
    T serveUntil(std::future<T> &result)
    {
        // Looks at the future without waiting and lets events run in between. get() is called only
        // once the result is there, as blocking on it would stop the channel.
        while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QTest::qWait(5);
        return result.get();
    }

    // The order matters: each member is built from the one before it. Destruction runs backwards,
    // so the channel is gone before its folder is deleted.
    QTemporaryDir m_runtime;
    QString m_path = m_runtime.filePath(u"deep-links"_s);
    DeepLinkChannel m_channel{m_path};
    QSignalSpy m_received{&m_channel, &DeepLinkChannel::linkReceived};
};

TEST_F(DeepLinkChannelTest, ALaterStartHandsItsLinkOver)
{
    ASSERT_TRUE(m_channel.listen());
    // The percent-encoded query must arrive equal to what was sent.
    const QUrl link(u"velto://open/day/2025-03-07?x=%ED%95%9C"_s);
    EXPECT_TRUE(handOver(link));
    ASSERT_EQ(m_received.size(), 1);
    EXPECT_EQ(m_received.at(0).at(0).toUrl(), link);
}

TEST_F(DeepLinkChannelTest, RefusesAnythingButALinkOfTheProgramsScheme)
{
    ASSERT_TRUE(m_channel.listen());
    EXPECT_EQ(sendRaw("file:///etc/passwd\n"), "refused\n");
    EXPECT_EQ(sendRaw("javascript:alert(1)\n"), "refused\n");
    // Longer than the limit and without a line end: the channel has to refuse it although no
    // complete line ever comes.
    EXPECT_EQ(sendRaw(QByteArray(DeepLinkChannel::kMaxLinkBytes + 10, 'a')), "refused\n");
    // After three refusals the channel still serves the next peer, and the spy holds this one link
    // alone.
    EXPECT_EQ(sendRaw("velto://ok\n"), "ok\n");
    ASSERT_EQ(m_received.size(), 1);
    EXPECT_EQ(m_received.at(0).at(0).toUrl(), QUrl(u"velto://ok"_s));
}

TEST_F(DeepLinkChannelTest, NoInstanceListeningMeansNoHandOver)
{
    // Called directly, since no channel here needs the event loop. The short limit keeps the
    // expected failure quick.
    EXPECT_FALSE(DeepLinkChannel::handOver(m_path, QUrl(u"velto://open"_s), std::chrono::milliseconds(300)));
}

TEST_F(DeepLinkChannelTest, TakesOverASocketLeftByAnEndedInstance)
{
    {
        // An ordinary file is enough to occupy the path, as a leftover socket would, with nobody
        // listening behind it.
        QFile stale(m_path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(m_channel.listen());
    EXPECT_TRUE(handOver(QUrl(u"velto://open"_s)));
}

TEST_F(DeepLinkChannelTest, LeavesTheLinksToAnInstanceThatListensAlready)
{
    ASSERT_TRUE(m_channel.listen());
    // The path is occupied here too, but by a live listener, which must not be mistaken for a
    // leftover.
    DeepLinkChannel second(m_path);
    EXPECT_FALSE(second.listen());
}

mode_t modeOf(const QString &path)
{
    // The word struct is needed because stat also names the function. The braces zero the result,
    // so a failed call gives mode 0 besides the failed check.
    struct stat info {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type and keeps the permission bits.
    return info.st_mode & 0777;
}

TEST_F(DeepLinkChannelTest, OnlyTheUserMayReachTheSocket)
{
    ASSERT_TRUE(m_channel.listen());
    EXPECT_EQ(modeOf(m_path), 0600u);
}

TEST_F(DeepLinkChannelTest, TakesItsSocketAwayWhenItGoes)
{
    const QString path = m_runtime.filePath(u"other-links"_s);
    {
        // Lives in a scope of its own, so its destructor has run before the last check.
        DeepLinkChannel channel(path);
        ASSERT_TRUE(channel.listen());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(DeepLinkSocketPath, LiesInAFolderOnlyTheUserCanEnter)
{
    QTemporaryDir runtime;
    const velto::test::ScopedEnvironment variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString folder = runtime.filePath(u"velto"_s);
    // socketPath() also makes the folder when it is missing, which is why its mode can be checked
    // straight afterwards.
    EXPECT_EQ(DeepLinkChannel::socketPath(), folder + u"/deep-links"_s);
    EXPECT_EQ(modeOf(folder), 0700u);

    // A folder of the user's own left open to others is closed again.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The folder stood at 0705 before this call, which has to bring it back to 0700.
    EXPECT_TRUE(DeepLinkChannel::socketPath().has_value());
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(DeepLinkSocketPath, RefusesAFolderThatIsALink)
{
    QTemporaryDir runtime;
    QTemporaryDir elsewhere;
    const velto::test::ScopedEnvironment variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The link leads to an existing folder of the same user, so being a link is the only ground
    // for the refusal.
    ASSERT_TRUE(QFile::link(elsewhere.path(), runtime.filePath(u"velto"_s)));
    EXPECT_EQ(DeepLinkChannel::socketPath(), std::nullopt);
}

} // namespace
