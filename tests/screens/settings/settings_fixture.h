#pragma once

#include "base/library_licenses.h"
#include "base/license_registry.h"
#include "data/backend/server_checker.h"
#include "providers/account/account_providers.h"
#include "providers/photos/photo_providers.h"
#include "providers/server/server_status_providers.h"
#include "screens/settings/settings_screen.h"
#include "screens/shell/home_shell.h"
#include "screens/shell/home_sidebar.h"
#include "services/auth_failure.h"
#include "services/photos/local_importer.h"
#include "state/override.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_picker.h"
#include "support/in_memory_repositories.h"
#include "support/pending.h"
#include "support/scripted_account.h"
#include "support/temp_app_data.h"
#include "support/test_pictures.h"
#include "theme/font_licenses.h"
#include "widgets/icons/icon_license.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <optional>

namespace velto::test {

// An account the test steers: who is signed in, the profile and how sign-out and deletion go.
class FakeAccount final : public StubAuthService
{
public:
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> deletionRequestedAt() override { co_return std::nullopt; }

    [[nodiscard]] QCoro::Task<> signOut() override
    {
        ++signOuts;
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    [[nodiscard]] QCoro::Task<> deleteAccount() override
    {
        ++deletions;
        if (failure)
            std::rethrow_exception(failure);
        co_return;
    }
    [[nodiscard]] QCoro::Task<> setBirthday(std::optional<Birthday> birthday) override
    {
        if (failure)
            std::rethrow_exception(failure);
        profile.birthday = birthday;
        co_return;
    }
    // Answers with `profile` once the test resolves `profileAnswer`, at once when it is unset.
    [[nodiscard]] QCoro::Task<std::optional<Profile>> fetchProfile() override
    {
        if (profileAnswer)
            co_await *profileAnswer;
        // A copy: QCoro 0.8 moves out of an lvalue handed to co_return.
        co_return Profile(profile);
    }

    Profile profile{.nickname = QStringLiteral("소연"), .friendCode = QStringLiteral("VELTO7")};
    std::optional<Pending<bool>> profileAnswer;
    std::exception_ptr failure;
    int signOuts = 0;
    int deletions = 0;
};

// A health check that answers what the test set, or waits for `answer`.
class FakeChecker final : public ServerChecker
{
public:
    [[nodiscard]] QCoro::Task<ServerStatus> check() override
    {
        ++checks;
        if (answer)
            co_return co_await *answer;
        co_return ServerStatus(status);
    }

    ServerStatus status{.kind = ServerStatusKind::ok, .detail = QStringLiteral("example.test")};
    std::optional<Pending<ServerStatus>> answer;
    int checks = 0;
};

// The settings over a fake account, a fake health check and an in-memory local store.
class SettingsTest : public ScreenTest
{
protected:
    static inline const AppUser kUser{.id = QStringLiteral("u1"), .email = QStringLiteral("soyeon@example.com")};

    // The licences the program carries, as the start-up of a new process registers them: programs
    // started by earlier tests in this process have each added theirs.
    static void registerLicensesAsAtStart()
    {
        licenseRegistry() = LicenseRegistry{};
        registerLibraryLicenses();
        registerFontLicenses();
        registerIconLicense();
    }

    // The container with `user` signed in (none: local-only use).
    state::Container &makeSettingsContainer(std::optional<AppUser> user, std::vector<state::Override> more = {})
    {
        m_account->report(std::move(user));
        std::vector<state::Override> overrides{
            state::overrideValue(authServiceProvider, std::shared_ptr<AuthService>(m_account)),
            state::overrideValue(serverCheckerProvider, std::shared_ptr<ServerChecker>(m_checker)),
            state::overrideValue(localImporterProvider, m_importer),
            state::overrideValue(remoteTableFactoryProvider, RemoteTableFactory([](const TableKey &, const QString &) {
                                     return std::unique_ptr<RemoteTable>(std::make_unique<NamedTable>());
                                 })),
        };
        overrides.insert(overrides.end(), more.begin(), more.end());
        return makeContainer(std::move(overrides));
    }

    // The hub signed in, in a window of `size`, with the room the home shell leaves it: beside the
    // side bar in a wide window, the whole window in a narrow one.
    SettingsScreen *showHubInShellRoom(QSize size, const AppTheme &theme)
    {
        useLocalStore(false);
        makeSettingsContainer(kUser);
        auto *hub = new SettingsScreen(container());
        auto *room = new QWidget;
        auto *row = new QHBoxLayout(room);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        if (size.width() >= HomeShell::wideWidth)
            row->addSpacing(HomeSidebar::expandedWidth + 1);
        row->addWidget(hub);
        show(room, size, theme);
        return hub;
    }

    // An importer over the in-memory local store; none: the device has no local store.
    void useLocalStore(bool present)
    {
        LocalImporter::Parts parts{.account = repositoriesOver(m_accountStore)};
        if (present)
            parts.local = repositoriesOver(m_localStore);
        m_importer = std::make_shared<LocalImporter>(parts);
    }

    [[nodiscard]] static CalendarRepositories repositoriesOver(const std::shared_ptr<InMemoryStore> &store)
    {
        return {.events = std::make_shared<InMemoryEventRepository>(store),
                .themes = std::make_shared<InMemoryThemeRepository>(store),
                .notes = std::make_shared<InMemoryNoteRepository>(store),
                .photos = std::make_shared<InMemoryPhotoRepository>(store)};
    }

    // The pages keep their choices in the program's preferences: in a folder of the test's own, not
    // in the user's, where one test's choice would show in another's page.
    TempAppData m_data;
    std::shared_ptr<FakeAccount> m_account = std::make_shared<FakeAccount>();
    std::shared_ptr<FakeChecker> m_checker = std::make_shared<FakeChecker>();
    std::shared_ptr<InMemoryStore> m_localStore = std::make_shared<InMemoryStore>();
    std::shared_ptr<InMemoryStore> m_accountStore = std::make_shared<InMemoryStore>();
    std::shared_ptr<LocalImporter> m_importer;
};

// A settings page that takes pictures in: the program's own stores in a temporary data folder, and
// a picture library the test scripts, holding one JPEG.
class PictureSettingsTest : public SettingsTest
{
protected:
    void writePicture(const QString &name, QSize size)
    {
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(m_pictures.isValid());
        m_picture = m_pictures.filePath(name);
        QFile file(m_picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encoded(quarters(size), "JPEG"));
    }

    // The page, once the photo folder is known.
    template <typename Body>
    Body *openBody(std::vector<state::Override> more = {})
    {
        useLocalStore(false);
        more.push_back(state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)));
        makeSettingsContainer(std::nullopt, std::move(more));
        auto *page = show(new Body(container()));
        EXPECT_TRUE(settleUntil([&] { return container().read(photoDirProvider).hasValue(); }));
        settle();
        return page;
    }

    [[nodiscard]] QString photoFolder() const { return *container().read(photoDirProvider).latest(); }
    [[nodiscard]] bool inFolder(const QString &name) const { return QFile::exists(QDir(photoFolder()).filePath(name)); }

    QTemporaryDir m_pictures;
    QString m_picture;
    std::shared_ptr<ScriptedPicker> m_picker = std::make_shared<ScriptedPicker>();
};

} // namespace velto::test
