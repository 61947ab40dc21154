/*
 * Checks the job that erases accounts three days after their users asked for it, by running it on
 * demand through the local backend's control calls. A Leaving object sets up a user with an event,
 * a photo and a deletion request; tests can then move the request back in time, run the job and
 * look at what is left. Rows and files are reported separately, because a run can erase the
 * account and still have to leave its files for a later one.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'j') + QByteArray("\xFF\xD9", 2);

// A user with an entry and a photo file, who has asked for their account to be deleted.
struct Leaving {
    BackendUser user = LocalBackend::shared().createUser();
    // Built from the user's id, so user must stay declared above it: members are initialised in
    // that order. The space in the file name means the path has to be encoded in each request.
    QString photo = user.id + u"/a photo.jpg"_s;

    // ASSERT macros cannot be used in a constructor, so a failed step here is recorded but the
    // test goes on.
    Leaving()
    {
        upsert(user, u"events"_s,
               QJsonArray{QJsonObject{{u"id"_s, u"e1"_s},
                                      {u"title"_s, u"t"_s},
                                      {u"start_at"_s, u"2025-03-05T09:00:00"_s},
                                      {u"end_at"_s, u"2025-03-05T10:00:00"_s}}});
        HttpCall upload =
            LocalBackend::shared().call("POST", u"/storage/v1/object/photos/"_s + photo, user.accessToken);
        upload.body = kJpeg;
        upload.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/jpeg")});
        EXPECT_EQ(sendAndWait(upload).status, 200);
        EXPECT_EQ(rpc(user, u"delete_my_account"_s).status, 204);
    }

    // Moves the request into the past.
    void askedHoursAgo(int hours) const
    {
        // 73 hours are 262800 seconds and 71 hours 255600, on either side of the 259200 seconds in
        // three days.
        const QString at = QDateTime::currentDateTimeUtc().addSecs(-hours * 3600LL).toString(Qt::ISODateWithMs);
        EXPECT_EQ(
            asService("PATCH", u"/rest/v1/profiles?id=eq."_s + user.id, QJsonObject{{u"deletion_requested_at"_s, at}})
                .status,
            204);
    }

    [[nodiscard]] bool hasProfile() const { return !storedRows(u"profiles?select=id&id=eq."_s + user.id).isEmpty(); }
    [[nodiscard]] bool hasEntries() const { return !storedRows(u"events?select=id&user_id=eq."_s + user.id).isEmpty(); }
    // Asks as the service, since a 404 can also mean that the caller has no access, as the
    // anonymous delete in the last test shows.
    [[nodiscard]] int photoStatus() const { return asService("GET", u"/storage/v1/object/photos/"_s + photo).status; }
};

TEST(AccountPurge, ThreeDaysAfterTheRequestTheAccountGoesWithItsRowsAndFilesAndNotBefore)
{
    // Both accounts are set up before the single run, one an hour past the limit and one an hour
    // short of it, so the same run has to tell them apart.
    const Leaving gone;
    gone.askedHoursAgo(73);
    const Leaving waiting;
    waiting.askedHoursAgo(71);
    ASSERT_EQ(gone.photoStatus(), 200);

    const HttpReply run = LocalBackend::shared().control(u"purge"_s);
    ASSERT_EQ(run.status, 200) << run.body.toStdString();
    // The backend is shared, so other accounts may be due in the same run; the counts are
    // therefore lower bounds.
    EXPECT_GE(run.json()[u"erased"_s].toInt(), 1);
    EXPECT_GE(run.json()[u"removed"_s].toInt(), 1);
    EXPECT_EQ(run.json()[u"files"_s], run.json()[u"removed"_s]) << "every removal asked for is done";

    EXPECT_FALSE(gone.hasProfile());
    EXPECT_FALSE(gone.hasEntries());
    EXPECT_EQ(gone.photoStatus(), 404) << "the file goes with the account";
    EXPECT_EQ(request("POST", u"/auth/v1/token?grant_type=password"_s, {},
                      QJsonObject{{u"email"_s, gone.user.email}, {u"password"_s, gone.user.password}})
                  .status,
              400)
        << "the account cannot sign in";

    EXPECT_TRUE(waiting.hasProfile());
    EXPECT_TRUE(waiting.hasEntries());
    EXPECT_EQ(waiting.photoStatus(), 200);
}

// A project whose Vault lacks the job's secrets still erases the account; its files go at a run
// that finds them.
TEST(AccountPurge, WithoutTheVaultsSecretsTheAccountGoesAndItsFilesAtALaterRun)
{
    const Leaving gone;
    gone.askedHoursAgo(73);

    const HttpReply bare = LocalBackend::shared().control(u"purge"_s, QJsonObject{{u"secrets"_s, false}});
    ASSERT_EQ(bare.status, 200) << bare.body.toStdString();
    EXPECT_GE(bare.json()[u"erased"_s].toInt(), 1);
    // Null, and not zero, marks a run that could not ask for any removal; the reason stands in
    // file_error.
    EXPECT_TRUE(bare.json()[u"files"_s].isNull());
    EXPECT_EQ(bare.json()[u"file_error"_s], u"the vault holds no secret named project_url"_s);
    EXPECT_FALSE(gone.hasProfile());
    EXPECT_FALSE(gone.hasEntries());
    EXPECT_EQ(gone.photoStatus(), 200) << "the file waits for a run that can ask";

    const HttpReply later = LocalBackend::shared().control(u"purge"_s);
    ASSERT_EQ(later.status, 200) << later.body.toStdString();
    // The profile is already gone by now, so this run has to find the left-over file without it.
    EXPECT_GE(later.json()[u"removed"_s].toInt(), 1);
    EXPECT_EQ(gone.photoStatus(), 404);
}

TEST(AccountPurge, OneStoredObjectIsRemovedByItsPathAsTheStorageApiDoes)
{
    const Leaving owner;
    const QString path = u"/storage/v1/object/photos/"_s + owner.photo;
    EXPECT_EQ(sendAndWait(LocalBackend::shared().call("DELETE", path, "")).status, 404)
        << "the anonymous key reaches no user's files";
    // The pending deletion request does not stop owners from removing their own file, and this
    // success also shows that the anonymous attempt left it in place.
    const HttpReply removed = sendAndWait(LocalBackend::shared().call("DELETE", path, owner.user.accessToken));
    ASSERT_EQ(removed.status, 200);
    EXPECT_EQ(removed.json()[u"message"_s], u"Successfully deleted"_s);
    EXPECT_EQ(owner.photoStatus(), 404);
    EXPECT_EQ(sendAndWait(LocalBackend::shared().call("DELETE", path, owner.user.accessToken)).status, 404);
}

} // namespace
} // namespace velto::test
