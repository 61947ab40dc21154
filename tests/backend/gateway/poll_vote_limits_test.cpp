/*
 * Sends votes to the vote_poll call and checks the answers and the rows stored. The fixture
 * befriends two fresh users, opens their direct room and posts a two-option poll there, in that
 * order. One test sends a huge list while another session holds an open vote; the other sends
 * small invalid lists, then a valid one.
 */
#include "gateway_calls.h"
#include "user_session.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::Literals::StringLiterals;

// A vote holds only the poll's own option ids, each once. A longer list is refused before the poll
// is read, so it waits for no other vote and holds up nobody's writes behind it, and the refusal is
// a few words whatever was sent.
namespace velto::test {
namespace {

using gateway::PgConnection;

class PollVoteLimits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        befriend(ana, ben);
        const QString room = rpc(ana, u"get_or_create_dm"_s, {{u"p_friend"_s, ben.id}}).json().toString();
        // Multi is true so that a vote for both options can pass. The 204 answer brings no id, so
        // the poll's message id is looked up afterwards by kind in this new room.
        ASSERT_EQ(rpc(ana, u"send_poll"_s,
                      {{u"p_conv"_s, room},
                       {u"p_payload"_s, QJsonObject{{u"question"_s, u"뭐 할까?"_s},
                                                    {u"options"_s, QJsonArray{u"영화"_s, u"산책"_s}},
                                                    {u"multi"_s, true},
                                                    {u"anonymous"_s, false}}}})
                      .status,
                  204);
        poll = storedRows(u"messages?select=id&kind=eq.poll&conversation_id=eq."_s + room).first()[u"id"_s].toString();
    }

    [[nodiscard]] HttpReply vote(const BackendUser &user, const QJsonArray &options)
    {
        return rpc(user, u"vote_poll"_s, {{u"p_message"_s, poll}, {u"p_options"_s, options}});
    }

    const BackendUser ana = LocalBackend::shared().createUser();
    const BackendUser ben = LocalBackend::shared().createUser();
    QString poll;
};

// Three quarters of a million ids, some 3.9 MB, while Ben's own vote on the poll is under way.
TEST_F(PollVoteLimits, AnOversizedVoteIsRefusedInAFewWordsWithoutWaitingForThePoll)
{
    QJsonArray ids;
    // Both ids belong to the poll, so the list is wrong for its length and repeats, not for
    // unknown ids. Each takes 5 bytes as JSON with quotes and comma: 780,000 times 5 is 3.9
    // million.
    for (int index = 0; index < 780'000; ++index)
        ids.append(index % 2 == 0 ? u"o1"_s : u"o2"_s);
    UserSession bensVote(ben, "vote-limit-ben"_ba);
    ASSERT_EQ(bensVote.run("select public.vote_poll($1, array['o1'])"_ba, {poll.toUtf8()}), std::nullopt);

    std::atomic<bool> answered = false;
    std::atomic<bool> waitedForBen = false;
    // Runs beside the vote because that call blocks. If the vote does wait for Ben's open one, the
    // commit here releases it, so the test fails on waitedForBen instead of hanging.
    std::thread watch([&] {
        PgConnection owner(LocalBackend::shared().databaseUrl());
        QElapsedTimer waited;
        waited.start();
        while (!answered && waited.elapsed() < 10'000) {
            if (waitsForALock(owner, PgConnection::defaultApplicationName)) {
                waitedForBen = true;
                break;
            }
            QThread::msleep(10);
        }
        bensVote.commit();
    });
    const HttpReply refused = vote(ana, ids);
    answered = true;
    watch.join();

    EXPECT_FALSE(waitedForBen) << "refused before the poll was read";
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.json()[u"message"_s], u"too many poll options"_s);
    EXPECT_LT(refused.body.size(), 400) << "nothing of what was sent comes back";
    EXPECT_EQ(storedRows(u"poll_votes?select=option_id&user_id=eq."_s + ana.id).size(), 0);
}

TEST_F(PollVoteLimits, AVoteTakesThePollsOwnOptionsEachOnceAndNothingElse)
{
    // With two options, o1 twice passes the length check and fails as a repeat, while o1, o2, o1
    // is told it is too long, so length is judged before repeats. The 100,000-character id would
    // push the body past 400 bytes if it were echoed.
    const struct {
        const char *what;
        QJsonArray options;
        QString told;
    } refusals[] = {
        {"an option twice", {u"o1"_s, u"o1"_s}, u"poll option chosen twice"_s},
        {"more ids than options", {u"o1"_s, u"o2"_s, u"o1"_s}, u"too many poll options"_s},
        {"an id of no option", {QString(100'000, u'x')}, u"unknown poll option"_s},
    };
    for (const auto &c : refusals) {
        const HttpReply refused = vote(ana, c.options);
        EXPECT_EQ(refused.status, 400) << c.what;
        EXPECT_EQ(refused.json()[u"message"_s], c.told) << c.what;
        EXPECT_LT(refused.body.size(), 400) << c.what;
    }
    // Sent as o2, o1 but read back ordered by option_id, so the rows compare as o1, o2.
    ASSERT_EQ(vote(ana, {u"o2"_s, u"o1"_s}).status, 204);
    EXPECT_EQ(storedRows(u"poll_votes?select=option_id&user_id=eq."_s + ana.id + u"&order=option_id"_s),
              (QJsonArray{QJsonObject{{u"option_id"_s, u"o1"_s}}, QJsonObject{{u"option_id"_s, u"o2"_s}}}));
}

} // namespace
} // namespace velto::test
