#include "url_launcher.h"

#include <gtest/gtest.h>

namespace {

using velto::engine::UrlLauncher;

struct LaunchCase {
    const char *url;
    bool opened;
};

class UrlLaunching : public testing::TestWithParam<LaunchCase>
{
};

// Links can come from other users' messages: only web and mail links reach the desktop.
TEST_P(UrlLaunching, OpensWebAndMailLinksAndRefusesTheRest)
{
    QList<QUrl> handed;
    const UrlLauncher launcher([&handed](const QUrl &url) {
        handed.append(url);
        return true;
    });
    const QUrl url(QString::fromUtf8(GetParam().url));
    EXPECT_EQ(launcher.launch(url), GetParam().opened);
    EXPECT_EQ(handed, GetParam().opened ? QList<QUrl>{url} : QList<QUrl>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, UrlLaunching,
    testing::Values(LaunchCase{"https://example.org/help", true}, LaunchCase{"http://example.org", true},
                    LaunchCase{"HTTPS://EXAMPLE.ORG/", true}, LaunchCase{"mailto:help@example.org", true},
                    LaunchCase{"file:///etc/passwd", false}, LaunchCase{"javascript:alert(1)", false},
                    LaunchCase{"velto://open", false}, LaunchCase{"ftp://example.org/x", false},
                    LaunchCase{"data:text/html,<b>x</b>", false}, LaunchCase{"http:relative", false},
                    LaunchCase{"mailto:", false}, LaunchCase{"", false}, LaunchCase{"/home/user/file.txt", false}));

TEST(UrlLauncher, ReportsADesktopThatCouldNotOpenTheLink)
{
    const UrlLauncher launcher([](const QUrl &) { return false; });
    EXPECT_FALSE(launcher.launch(QUrl(QStringLiteral("https://example.org"))));
}

} // namespace
