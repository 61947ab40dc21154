/*
 * Runs the photo service and the local photo repository over a real database file and photo
 * folder, both in temporary app data, to check the limit of four photos per entry. One test lets
 * two attaches race through the service, using the cases of attach_race.h. The other goes past the
 * service and hands its lists straight to the repository, so the limit has to hold there without
 * any count made beforehand.
 */
#include "attach_race.h"
#include "data/database/local_database.h"
#include "data/photos/file_photo_store.h"
#include "images/image_package_processor.h"
#include "repositories/local_photo_repository.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/test_records.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::waitForTask;

// Attaches on this device, over the local file, where the limit of four photos per entry is
// counted as the photos are added.
class LocalPhotoLimits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        m_picture = m_data.filePath(u"picture.jpg"_s);
        test::writeTestFile(m_picture, test::encoded(test::quarters({640, 480}), "jpeg"));
    }

    [[nodiscard]] QList<DayPhoto> stored() const { return waitForTask(m_repository->readAll()); }

    // Declared first, so it is built before the database and the store below and destroyed after
    // them.
    test::TempAppData m_data;
    std::shared_ptr<LocalDatabase> m_database = std::make_shared<LocalDatabase>();
    std::shared_ptr<LocalPhotoRepository> m_repository = std::make_shared<LocalPhotoRepository>(m_database);
    PhotoService m_service{m_repository, std::make_shared<FilePhotoStore>(), std::make_shared<ImagePackageProcessor>(),
                           nullptr};
    QString m_picture;
};

TEST_F(LocalPhotoLimits, TwoAttachesNeverPutMoreThanFourPhotosOnAnEntry)
{
    int round = 0;
    for (const test::AttachRace &race : test::kAttachRaces) {
        SCOPED_TRACE(race.what);
        // All races share one database and earlier photos stay in it; an entry of its own keeps
        // each race's count at its own photos.
        const QString eventId = u"entry-%1"_s.arg(++round);
        const PhotoInput input{.path = m_picture, .day = QDate(2025, 6, 1), .eventId = eventId};
        EXPECT_EQ(test::runAttachRace(race, m_service, *m_repository, input), test::oneAttachRefused());
        const QList<DayPhoto> photos = stored();
        EXPECT_EQ(std::count_if(photos.begin(), photos.end(),
                                [&](const DayPhoto &photo) { return photo.eventId == eventId; }),
                  3);
        // Counted over all races so far: each row stands for a photo and a thumbnail, so after the
        // second race six photos mean twelve files.
        EXPECT_EQ(QDir(m_data.filePath(u"photos"_s)).entryList(QDir::Files).size(), 2 * photos.size())
            << "the refused attach left no file";
    }
}

// Adding photos that were counted against a stale list still meets the limit in the store.
TEST_F(LocalPhotoLimits, TheStoreRefusesPhotosThatWouldPassTheLimitAndAddsNoneOfThem)
{
    QList<DayPhoto> three;
    for (int i = 0; i < 3; ++i) {
        DayPhoto photo = test::plainPhoto(QDate(2025, 6, 1), QDateTime(QDate(2025, 6, 1), QTime(9, i)));
        photo.eventId = u"walk"_s;
        three.append(photo);
    }
    waitForTask(m_repository->addWithinLimits(three));
    QList<DayPhoto> two = three.mid(0, 2);
    for (DayPhoto &photo : two)
        photo.id = test::newId();
    // Three stored and two more make five. The first of the two would have fitted as the fourth,
    // so a count still at three shows that the list is taken whole or not at all.
    EXPECT_THROW(waitForTask(m_repository->addWithinLimits(two)), PhotoLimitException);
    EXPECT_EQ(stored().size(), 3);
    // Without its link the second photo no longer counts: the entry reaches 3 + 1 = 4, which is
    // still allowed.
    two[1].eventId = std::nullopt;
    waitForTask(m_repository->addWithinLimits(two));
    EXPECT_EQ(stored().size(), 5) << "one more on the entry, and one on none";
}

} // namespace
} // namespace velto
