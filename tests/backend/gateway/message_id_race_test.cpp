#include "gateway_calls.h"
#include "support/test_values.h"
#include "user_session.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Two sends with one message id at the same moment, each in a transaction of its own on
// PostgreSQL, as two requests to a hosted project would run: the second waits for the first and is
// then either the same send repeated or refused, never told it went through when nothing of it
// was stored.
namespace velto::test {
namespace {

TEST(MessageIdRace, TheSecondOfTwoSendsWithOneIdIsRefusedUnlessItIsTheSameSendRepeated)
{
    const BackendUser ana = LocalBackend::shared().createUser();
    const BackendUser ben = LocalBackend::shared().createUser();
    befriend(ana, ben);
    const QString room = rpc(ana, u"get_or_create_dm"_s, {{u"p_friend"_s, ben.id}}).json().toString();
    ASSERT_FALSE(room.isEmpty());

    const struct {
        const char *what;
        const BackendUser &second;
        std::optional<QString> told;
    } cases[] = {
        {"another sender", ben, u"message id taken"_s},
        {"the same sender again", ana, std::nullopt},
    };
    for (const auto &c : cases) {
        const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        UserSession first(ana, "id-race-first"_ba);
        UserSession second(c.second, "id-race-second"_ba);
        const QByteArray send = "select public.send_message($1, $2, $3)"_ba;
        ASSERT_EQ(first.run(send, {room.toUtf8(), "먼저"_ba, id}), std::nullopt) << c.what;
        EXPECT_EQ(second.runWhileHeldBy(first, send, {room.toUtf8(), "나중"_ba, id}), c.told) << c.what;
        second.commit();

        const QJsonArray stored = storedRows(u"messages?select=sender_id,body&id=eq."_s + QString::fromUtf8(id));
        ASSERT_EQ(stored.size(), 1) << c.what;
        EXPECT_EQ(stored[0][u"sender_id"_s], ana.id) << c.what;
        EXPECT_EQ(stored[0][u"body"_s], u"먼저"_s) << c.what;
    }
}

} // namespace
} // namespace velto::test
