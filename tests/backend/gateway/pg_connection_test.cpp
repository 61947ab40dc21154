/*
 * Checks how PgConnection runs statements, one at a time with exec() and several together with
 * execAll(): the order of results, which statements are prepared, what a failure undoes and how a
 * lost session is replaced. Most tests share one connection and use a temporary table named "sent"
 * to see whether earlier statements left anything behind. They therefore have to leave that
 * session without an open transaction and without the table. Tests that look at or end the session
 * itself open their own.
 */
#include "pg_connection.h"
#include "support/local_backend.h"

#include <gtest/gtest.h>

namespace velto::gateway {
namespace {

using namespace Qt::Literals::StringLiterals;

PgConnection &ownerConnection()
{
    // Made on the first call and then kept for the tests that follow, so they all run in the same
    // session.
    static PgConnection connection(test::LocalBackend::shared().databaseUrl());
    return connection;
}

// Whether the session's temporary table "sent" exists, and with how many rows.
std::optional<int> rowsSent(PgConnection &connection)
{
    // to_regclass gives null for a table that does not exist, where counting its rows directly
    // would raise an error. The answer comes as text, hence the "t".
    const PgResult result = connection.exec("select to_regclass('pg_temp.sent') is not null"_ba);
    if (result.value(0, 0) != "t") {
        return std::nullopt;
    }
    return connection.exec("select count(*) from pg_temp.sent"_ba).value(0, 0).toInt();
}

TEST(PgConnectionTest, StatementsSentTogetherAnswerInOrder)
{
    PgConnection &connection = ownerConnection();
    const std::vector<PgResult> results = connection.execAll({
        {"select $1::int + 1"_ba, {"41"_ba}},
        {"select $1::text, $2::text is null"_ba, {"two"_ba, std::nullopt}},
        {"select generate_series(1, 3)"_ba, {}},
    });
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results[0].value(0, 0), "42");
    EXPECT_EQ(results[1].value(0, 0), "two");
    // A nullopt among the values arrives as SQL NULL, not as an empty text.
    EXPECT_EQ(results[1].value(0, 1), "t");
    EXPECT_EQ(results[2].rowCount(), 3);
    // The connection takes single statements again.
    EXPECT_EQ(connection.exec("select 'after'"_ba).value(0, 0), "after");
}

TEST(PgConnectionTest, OnlyStatementsThatKeepTheirPlanArePrepared)
{
    // pg_prepared_statements lists only the current session's statements, so a connection of its
    // own keeps those of other tests out of the counts.
    PgConnection connection(test::LocalBackend::shared().databaseUrl());
    const QByteArray kept = "select $1::int + 1"_ba;
    const QByteArray planned = "select $1::int * 2"_ba;
    // Looks a statement up by its exact text. It runs with keepPlan off, after the two statements
    // it asks about.
    const QByteArray preparedAs = "select count(*) from pg_prepared_statements where statement = $1"_ba;
    const std::vector<PgResult> results = connection.execAll({
        {.sql = kept, .values = {"41"_ba}},
        {.sql = planned, .values = {"21"_ba}, .keepPlan = false},
        {.sql = preparedAs, .values = {kept}, .keepPlan = false},
        {.sql = preparedAs, .values = {planned}, .keepPlan = false},
    });
    ASSERT_EQ(results.size(), 4U);
    EXPECT_EQ(results[0].value(0, 0), "42");
    EXPECT_EQ(results[1].value(0, 0), "42");
    EXPECT_EQ(results[2].value(0, 0), "1");
    EXPECT_EQ(results[3].value(0, 0), "0");
}

TEST(PgConnectionTest, AFailedStatementStopsTheRestAndUndoesTheStatementsBeforeIt)
{
    PgConnection &connection = ownerConnection();
    try {
        (void)connection.execAll({
            {"create temporary table sent (n int)"_ba, {}},
            {"insert into pg_temp.sent values (1)"_ba, {}},
            {"select 1 / $1::int"_ba, {"0"_ba}},
            {"insert into pg_temp.sent values (2)"_ba, {}},
        });
        FAIL() << "a division by zero went through";
    } catch (const PgException &failure) {
        // 22012 is PostgreSQL's code for a division by zero, so the third statement is the one
        // that failed.
        EXPECT_EQ(failure.error().sqlState, "22012");
    }
    // Without a transaction of their own the statements share one, and it is rolled back.
    EXPECT_EQ(rowsSent(connection), std::nullopt);
}

TEST(PgConnectionTest, AFailureInsideAnExplicitTransactionLeavesItForTheCallerToEnd)
{
    // The closing rollback is never reached, because the division by zero before it stops the rest
    // of the list.
    PgConnection &connection = ownerConnection();
    EXPECT_THROW((void)connection.execAll({{"begin"_ba, {}},
                                           {"create temporary table sent (n int)"_ba, {}},
                                           {"select 1 / $1::int"_ba, {"0"_ba}},
                                           {"rollback"_ba, {}}}),
                 PgException);
    try {
        (void)connection.exec("select 1"_ba);
        FAIL() << "the failed transaction went on";
    } catch (const PgException &failure) {
        // 25P02 means that the transaction has failed and takes no more statements until it is
        // ended, which the rollback below does; without it the shared session would be unusable
        // for later tests.
        EXPECT_EQ(failure.error().sqlState, "25P02");
    }
    (void)connection.exec("rollback"_ba);
    EXPECT_EQ(rowsSent(connection), std::nullopt);
}

// The NUL is in the second statement's value, yet the table of the first must not exist afterwards
// either. The explicit length of 3 keeps the text from ending at the NUL.
TEST(PgConnectionTest, ANulByteInAnyValueSendsNothing)
{
    PgConnection &connection = ownerConnection();
    try {
        (void)connection.execAll(
            {{"create temporary table sent (n int)"_ba, {}}, {"select $1::text"_ba, {QByteArray("a\0b", 3)}}});
        FAIL() << "a NUL byte went through";
    } catch (const PgException &failure) {
        EXPECT_EQ(failure.error().sqlState, "22021");
    }
    EXPECT_EQ(rowsSent(connection), std::nullopt);
}

TEST(PgConnectionTest, AStatementRunsAgainInTheSessionThatReplacesALostOne)
{
    // Its session is about to be ended, which must not happen to the shared connection; that one
    // sends the order to end it.
    PgConnection connection(test::LocalBackend::shared().databaseUrl());
    const PgStatement echo{"select $1::int"_ba, {"1"_ba}};
    ASSERT_EQ(connection.execAll({echo})[0].value(0, 0), "1");
    // Kept to tell the sessions apart: a different process id at the end shows that the statement
    // ran in a new one.
    const QByteArray pid = connection.exec("select pg_backend_pid()"_ba).value(0, 0);
    (void)ownerConnection().exec("select pg_terminate_backend($1::int)"_ba, {pid});
    // The loss shows on the next use; the one after it starts a new session, which has to
    // prepare the statement again.
    EXPECT_THROW((void)connection.execAll({echo}), PgException);
    EXPECT_EQ(connection.execAll({echo})[0].value(0, 0), "1");
    EXPECT_NE(connection.exec("select pg_backend_pid()"_ba).value(0, 0), pid);
}

} // namespace
} // namespace velto::gateway
