/*
 * Checks which links UrlLauncher passes on, and in what form, without opening anything on the
 * desktop. Each launcher is built with a function that takes the desktop's place and returns
 * whether opening worked; in the table tests it also records the URL it is handed. One table lists
 * links to accept or refuse, the other the mail fields that remain.
 */
#include "url_launcher.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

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
    // A refused link must leave the list empty, since a false result alone would not show that the
    // desktop was never called. An accepted one arrives exactly once.
    EXPECT_EQ(handed, GetParam().opened ? QList<QUrl>{url} : QList<QUrl>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, UrlLaunching,
    testing::Values(LaunchCase{"https://example.org/help", true}, LaunchCase{"http://example.org", true},
                    LaunchCase{"HTTPS://EXAMPLE.ORG/", true}, LaunchCase{"mailto:help@example.org", true},
                    LaunchCase{"file:///etc/passwd", false}, LaunchCase{"javascript:alert(1)", false},
                    LaunchCase{"velto://open", false}, LaunchCase{"ftp://example.org/x", false},
                    LaunchCase{"data:text/html,<b>x</b>", false}, LaunchCase{"http:relative", false},
                    LaunchCase{"mailto:", false}, LaunchCase{"mailto:?to=a@b.c&attach=/etc/passwd", false},
                    LaunchCase{"", false}, LaunchCase{"/home/user/file.txt", false}));

struct MailCase {
    const char *url;
    const char *handed;
};

class MailLinks : public testing::TestWithParam<MailCase>
{
};

// A mail link reaches the mail program with its recipient and its subject, body and cc only: a
// field such as "attach" would have it attach a file of this computer to a mail the user sends.
TEST_P(MailLinks, KeepOnlyTheRecipientSubjectBodyAndCc)
{
    QList<QUrl> handed;
    const UrlLauncher launcher([&handed](const QUrl &url) {
        handed.append(url);
        return true;
    });
    ASSERT_TRUE(launcher.launch(QUrl(QString::fromUtf8(GetParam().url))));
    // front() below needs an element, so a wrong count has to end the test here.
    ASSERT_EQ(handed.size(), 1);
    // The fully encoded form keeps "%26" distinct from "&", so the body
    // "one%26attach%3D/etc/passwd" is seen to stay one field.
    EXPECT_EQ(handed.front().toString(QUrl::FullyEncoded).toStdString(), GetParam().handed);
}

// Field names count whatever their case or percent-encoding: "%61ttach" is "attach" and goes,
// "%73ubject" is "subject" and stays. The fragment after "#" is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Table, MailLinks,
    testing::Values(MailCase{"mailto:a@b.c?attach=/etc/passwd", "mailto:a@b.c"},
                    MailCase{"mailto:a@b.c?subject=Hi&attachment=/home/user/.ssh/id_rsa&body=See%20you",
                             "mailto:a@b.c?subject=Hi&body=See%20you"},
                    MailCase{"mailto:a@b.c?ATTACH=/etc/passwd&Subject=x&CC=d@e.f", "mailto:a@b.c?Subject=x&CC=d@e.f"},
                    MailCase{"mailto:a@b.c?cc=d@e.f&bcc=g@h.i&to=j@k.l&in-reply-to=%3Cx@y%3E", "mailto:a@b.c?cc=d@e.f"},
                    MailCase{"mailto:a@b.c?%61ttach=/etc/passwd&%73ubject=x", "mailto:a@b.c?subject=x"},
                    MailCase{"mailto:a@b.c?body=one%26attach%3D/etc/passwd",
                             "mailto:a@b.c?body=one%26attach%3D/etc/passwd"},
                    MailCase{"mailto:a@b.c,d@e.f?subject=%EB%B2%A8%ED%86%A0#attach=/etc/passwd",
                             "mailto:a@b.c,d@e.f?subject=%EB%B2%A8%ED%86%A0"},
                    MailCase{"mailto:help@example.org", "mailto:help@example.org"}));

// An https link is one the launcher accepts, so the false result here comes from the desktop's
// answer.
TEST(UrlLauncher, ReportsADesktopThatCouldNotOpenTheLink)
{
    const UrlLauncher launcher([](const QUrl &) { return false; });
    EXPECT_FALSE(launcher.launch(QUrl(u"https://example.org"_s)));
}

} // namespace
