/*
 * Checks which picture files remain in the photo folder when people sign in and out on one
 * computer. SetUp starts the graph with listeners on the folder upkeep, the downloads and the
 * photo list, and waits for the first sweep. The test then adds photos through the photo service
 * and directly to the account, and compares the names in the folder with those the photo rows call
 * for. The upkeep provider's value is the number of sweeps so far, which tells the test when a
 * clean-up is done.
 */
#include "models/photo_file_name.h"
#include "providers/account/account_providers.h"
#include "providers/data/data_providers.h"
#include "providers/photos/photo_folder_upkeep.h"
#include "providers/photos/photo_providers.h"
#include "state/container.h"
#include "support/local_backend.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using velto::test::BackendUser;
using velto::test::LocalBackend;

namespace velto {
namespace {

using test::waitForTask;

[[nodiscard]] bool eventually(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 20'000);
}

// A photo stands for two files, the picture and its thumbnail, so one row gives two names. Sorted,
// to compare with the folder listing.
[[nodiscard]] QStringList filesOf(const QList<DayPhoto> &photos)
{
    QStringList names;
    for (const DayPhoto &photo : photos)
        names << photo.fileName << thumbFileName(photo.fileName);
    names.sort();
    return names;
}

// Two people taking turns on one computer, over the local test backend, with the graph the
// program runs: its photo folder kept tidy, missing files fetched while the home shell is shown.
class PhotoFolderOfTwoUsers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        m_picture = m_data.filePath(u"picture.jpg"_s);
        // Written beside the photo folder, not into it, so the source picture never counts among
        // folderFiles().
        test::writeTestFile(m_picture, test::encoded(test::quarters({640, 480}), "jpeg"));
        m_client = LocalBackend::shared().client(m_sessions.path());
        waitForTask(m_client->initialize());
        m_container = std::make_unique<state::Container>(
            std::vector{state::overrideValue(backendClientProvider, m_client.get())});
        m_kept.push_back(m_container->listen(photoFolderUpkeepProvider, [](int) {}));
        m_kept.push_back(m_container->listen(photoDownloadProvider, [](const std::monostate &) {}));
        m_kept.push_back(m_container->listen(photosProvider, [](const auto &) {}));
        // Waiting here makes the later count clear: a value of 2 can then only come from a sweep
        // after the start.
        ASSERT_TRUE(eventually([&] { return sweeps() == 1; })) << "the start's sweep";
    }
    void TearDown() override
    {
        m_kept.clear();
        m_container.reset();
        LocalBackend::shared().control(u"reset"_s);
    }

    [[nodiscard]] int sweeps() const { return m_container->read(photoFolderUpkeepProvider); }
    [[nodiscard]] std::optional<QString> userId() const { return m_container->read(signedInUserIdProvider); }
    // Empty both while nothing has loaded and when there are no photos, so a check for "no photos"
    // also has to ask the provider for hasValue().
    [[nodiscard]] QList<DayPhoto> listed() const { return m_container->read(photosProvider).latestOr({}); }
    [[nodiscard]] QStringList folderFiles() const
    {
        // Hidden files are listed too, so leftovers with a leading dot would show up in the
        // comparisons.
        return QDir(m_data.filePath(u"photos"_s)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Uses the one source picture for whoever is signed in; the photo lands in the device's own
    // list or in the user's account accordingly.
    void attach() const
    {
        const PhotoInput input{.path = m_picture, .day = QDate(2025, 6, 1)};
        ASSERT_EQ(waitForTask(m_container->read(photoServiceProvider)->attach({input})).added, 1);
    }

    void signIn(const BackendUser &user)
    {
        waitForTask(m_container->read(authServiceProvider)->signIn(user.email, user.password));
        ASSERT_TRUE(eventually([&] { return userId() == user.id; }));
    }

    // A photo the user added on another device: its row and objects are in the account, its
    // files not yet on this computer.
    void addedElsewhere() const
    {
        const QString name = newPhotoFileName();
        const QByteArray jpeg = test::encoded(test::quarters({400, 300}), "jpeg");
        const std::shared_ptr<RemoteFiles> remote = m_container->read(remoteFilesProvider);
        // Both objects are uploaded before the row is added: the row is what makes the photo known
        // to the graph, and a download started by it must find them.
        waitForTask(remote->upload(thumbFileName(name), jpeg));
        waitForTask(remote->upload(name, jpeg));
        DayPhoto photo = test::plainPhoto(QDate(2025, 6, 2), QDateTime(QDate(2025, 6, 2), QTime(8, 0)));
        photo.fileName = name;
        waitForTask(m_container->read(photoRepositoryProvider)->addAll({photo}));
    }

    test::TempAppData m_data;
    QTemporaryDir m_sessions;
    QString m_picture;
    // Declared before the graph, which it must outlive.
    std::unique_ptr<backend::SupabaseClient> m_client;
    std::unique_ptr<state::Container> m_container;
    std::vector<state::Subscription> m_kept;
};

TEST_F(PhotoFolderOfTwoUsers, ASignedOutUsersPhotoFilesGoAndTheDevicesOwnStay)
{
    attach();
    ASSERT_TRUE(eventually([&] { return listed().size() == 1; }));
    // Taken while nobody is signed in: the device's own two files, against which the folder is
    // compared after each change of user.
    const QStringList deviceFiles = filesOf(listed());
    ASSERT_EQ(folderFiles(), deviceFiles);

    const BackendUser a = LocalBackend::shared().createUser();
    const BackendUser b = LocalBackend::shared().createUser();
    signIn(a);
    attach();
    addedElsewhere();
    // The device's photo is not in a's list but its 2 files stay in the folder. To these come 4
    // for a's two photos, the fetched one included, which makes 6.
    ASSERT_TRUE(eventually([&] { return listed().size() == 2 && folderFiles().size() == 2 + 4; }))
        << "a's photo from this device and the one fetched from the account";

    waitForTask(m_container->read(authServiceProvider)->signOut());
    // The start's sweep was the first, so the second is the one after signing out. Looking at the
    // folder earlier could find a's files still there.
    ASSERT_TRUE(eventually([&] { return !userId() && sweeps() == 2; }));
    EXPECT_EQ(folderFiles(), deviceFiles) << "nothing of a's is left";

    signIn(b);
    ASSERT_TRUE(eventually([&] { return m_container->read(photosProvider).hasValue() && listed().isEmpty(); }));
    EXPECT_EQ(folderFiles(), deviceFiles) << "b finds none of a's pictures";
    // Still the two sweeps from the start and the sign-out, so b's arrival did not set off
    // another.
    EXPECT_EQ(sweeps(), 2) << "signing in removes nothing";
}

} // namespace
} // namespace velto
