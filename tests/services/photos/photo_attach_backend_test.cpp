/*
 * Runs PhotoService attaches through the Supabase repository and file classes against the local
 * test backend, with a signed-in user and a temporary data folder. An attach leaves traces in
 * three places: rows in the table, objects in the bucket and files in the photos folder. The tests
 * compare these after a success, a failed upload and attaches that compete for the last room. The
 * backend is shared between tests, so each one ends by resetting it.
 */
#include "attach_race.h"
#include "data/photos/file_photo_store.h"
#include "data/photos/supabase_files.h"
#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "data/sync_exception.h"
#include "images/image_package_processor.h"
#include "models/photo_file_name.h"
#include "repositories/supabase_photo_repository.h"
#include "services/photos/photo_service.h"
#include "support/local_backend.h"
#include "support/signed_in_device.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::LocalBackend;
using test::waitForTask;

// The bucket, with the gateway told to drop the connection of one upload just before it is sent.
class FailingUpload : public RemoteFiles
{
public:
    // m_files copies the id before m_userId takes it by move. This holds because members are
    // initialised in the order they are declared, so m_files must stay declared first.
    FailingUpload(backend::SupabaseClient &client, QString userId, int failingUpload)
        : m_files(client, userId), m_userId(std::move(userId)), m_failingUpload(failingUpload)
    {
    }

    [[nodiscard]] QCoro::Task<> upload(QString name, QByteArray bytes) override
    {
        // Uploads are counted from 1 over the life of the object, so the failure is set up for one
        // upload only.
        if (++m_uploads == m_failingUpload) {
            // The path names this one object, so the failure is tied to the upload that follows.
            const QJsonObject failure{{u"path"_s, u"/storage/v1/object/photos/%1/%2"_s.arg(m_userId, name)},
                                      {u"drop"_s, true}};
            // An ASSERT would not compile here, since it returns nothing from a function that must
            // return a task.
            EXPECT_EQ(LocalBackend::shared().control(u"failures"_s, failure).status, 200);
        }
        // The chosen upload is still sent, so its error comes up through the real client.
        return m_files.upload(std::move(name), std::move(bytes));
    }
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> download(QString name) override
    {
        return m_files.download(std::move(name));
    }
    [[nodiscard]] QCoro::Task<> remove(QStringList names) override { return m_files.remove(std::move(names)); }

private:
    SupabaseFiles m_files;
    QString m_userId;
    int m_failingUpload;
    int m_uploads = 0;
};

// The attach against the real storage and tables of the local test backend.
class PhotoAttachOnBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        m_picture = m_data.filePath(u"picture.jpg"_s);
        test::writeTestFile(m_picture, test::encoded(test::quarters({1200, 900}), "jpeg"));
    }
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    [[nodiscard]] QList<DayPhoto> rows() const { return waitForTask(firstList(m_repository->watchAll())); }

    // The order of these members matters: the repository and the service are built from the
    // device's client and user id, so the device must come first. It is then also destroyed after
    // them.
    test::TempAppData m_data;
    test::SignedInDevice m_device;
    std::shared_ptr<PhotoRepository> m_repository = std::make_shared<SupabasePhotoRepository>(
        std::make_unique<SupabaseTable>(m_device.client(), CalendarTables::dayPhotos, m_device.user().id));
    PhotoService m_service{m_repository, std::make_shared<FilePhotoStore>(), std::make_shared<ImagePackageProcessor>(),
                           std::make_shared<SupabaseFiles>(m_device.client(), m_device.user().id)};
    QString m_picture;
};

TEST_F(PhotoAttachOnBackend, StoresRecordsAndObjects)
{
    const PhotoInput input{.path = m_picture, .day = QDate(2025, 6, 1)};
    ASSERT_EQ(waitForTask(m_service.attach({input, input})).added, 2);
    const QList<DayPhoto> photos = rows();
    ASSERT_EQ(photos.size(), 2);
    // Each photo stands for two objects, the picture and its thumbnail, so two photos must give
    // exactly four names.
    QStringList expected;
    for (const DayPhoto &photo : photos)
        expected << photo.fileName << thumbFileName(photo.fileName);
    expected.sort();
    EXPECT_EQ(test::storedPhotoObjects(m_device.user().id), expected);
}

// The second picture's thumbnail fails to go up after its photo did: nothing of the attach is left.
TEST_F(PhotoAttachOnBackend, AFailedUploadLeavesNoObjectRecordOrFileBehind)
{
    // This service shares the fixture's repository but has its own bucket wrapper. Uploads go
    // picture, thumbnail, picture, thumbnail, so the fourth is the second thumbnail.
    PhotoService service(m_repository, std::make_shared<FilePhotoStore>(), std::make_shared<ImagePackageProcessor>(),
                         std::make_shared<FailingUpload>(m_device.client(), m_device.user().id, 4));
    const PhotoInput input{.path = m_picture, .day = QDate(2025, 6, 1)};
    EXPECT_THROW(waitForTask(service.attach({input, input})), SyncException);
    // The three uploads that went through must be taken back, along with the local files, so all
    // three places are checked for being empty.
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(test::storedPhotoObjects(m_device.user().id), QStringList());
    EXPECT_EQ(QDir(m_data.filePath(u"photos"_s)).entryList(QDir::Files), QStringList());
}

TEST_F(PhotoAttachOnBackend, TwoAttachesNeverPutMoreThanFourPhotosOnAnEntry)
{
    int round = 0;
    for (const test::AttachRace &race : test::kAttachRaces) {
        SCOPED_TRACE(race.what);
        // A new entry for each round starts its race with no photos, while the photos of earlier
        // rounds stay stored.
        const QString eventId = u"entry-%1"_s.arg(++round);
        const PhotoInput input{.path = m_picture, .day = QDate(2025, 6, 1), .eventId = eventId};
        EXPECT_EQ(test::runAttachRace(race, m_service, *m_repository, input), test::oneAttachRefused());
        const QList<DayPhoto> photos = rows();
        // Three and three would make six where four are allowed. The refused attach must not fill
        // the one free place either, so the count is 3 and not 4.
        EXPECT_EQ(std::count_if(photos.begin(), photos.end(),
                                [&](const DayPhoto &photo) { return photo.eventId == eventId; }),
                  3);
        // Rows add up over the rounds, 3, 6, 9 and then 12, so objects and files are compared with
        // twice the total and not with a fixed six.
        EXPECT_EQ(test::storedPhotoObjects(m_device.user().id).size(), 2 * photos.size())
            << "the refused attach left no object";
        EXPECT_EQ(QDir(m_data.filePath(u"photos"_s)).entryList(QDir::Files).size(), 2 * photos.size())
            << "the refused attach left no file";
    }
}

// With 1499 photos stored, two attaches of one picture each both see room for one more: the
// backend lets exactly one of them in.
TEST_F(PhotoAttachOnBackend, TheAccountLimitHoldsForAttachesAtOnce)
{
    QJsonArray stored;
    // These rows are written straight to the table without any objects, which is why the bucket
    // holds only two at the end.
    for (int i = 0; i < kPhotosPerAccount - 1; ++i) {
        stored.append(QJsonObject{{u"user_id"_s, m_device.user().id},
                                  {u"id"_s, test::newId()},
                                  {u"day"_s, u"2025-05-01"_s},
                                  {u"file_name"_s, newPhotoFileName()}});
    }
    // All rows go in one request; status 201 means they were created.
    const test::HttpReply reply = test::sendAndWait(LocalBackend::shared().serviceCall(
        "POST", u"/rest/v1/day_photos"_s, QJsonDocument(stored).toJson(QJsonDocument::Compact)));
    ASSERT_EQ(reply.status, 201) << reply.body.toStdString();

    // There is no event id, so the limit of four per entry plays no part and only the account's
    // limit can refuse.
    const PhotoInput input{.path = m_picture, .day = QDate(2025, 6, 1)};
    // QCoro tasks start running when they are called, so both attaches are under way before the
    // first wait.
    QCoro::Task<QString> first = test::attachOutcome(m_service, {input});
    QCoro::Task<QString> second = test::attachOutcome(m_service, {input});
    QStringList outcomes{waitForTask(std::move(first)), waitForTask(std::move(second))};
    // Either attach may win, so both lists are sorted before they are compared.
    outcomes.sort();
    QStringList expected{u"1"_s, PhotoLimitException::perAccount().message()};
    expected.sort();
    EXPECT_EQ(outcomes, expected);
    EXPECT_EQ(rows().size(), kPhotosPerAccount);
    EXPECT_EQ(test::storedPhotoObjects(m_device.user().id).size(), 2) << "only the attach let in keeps its objects";
}

} // namespace
} // namespace velto
