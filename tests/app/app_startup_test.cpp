/*
 * Tests the startup sequence in two ways. The first tests hand prepareStartup() fake steps that
 * write their names into one shared list, which shows the order of the calls and what a failing
 * backend does to the steps after it. The later ones run the program's standard steps against a
 * temporary data folder, a fake server and set environment variables, and check the settings, file
 * modes, texts and client that come out. Where the settings or the client must reach the
 * providers, a container is built from startupOverrides() and read.
 */
#include "app_startup.h"
#include "base/license_registry.h"
#include "base/private_files.h"
#include "data/database/local_database.h"
#include "providers/account/account_providers.h"
#include "providers/look/look_providers.h"
#include "providers/widget/widget_providers.h"
#include "services/prefs/preference_store.h"
#include "state/container.h"
#include "support/fake_backend_server.h"
#include "support/scoped_environment.h"
#include "support/scoped_umask.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using Log = std::shared_ptr<QStringList>;

// Only the pass-through call leaves a mark in the log. The window calls itself unsupported, and
// the expected list still holds that call, so startup has to make it regardless.
class LoggingWindow final : public WidgetWindow
{
public:
    explicit LoggingWindow(Log log) : m_log(std::move(log)) {}
    [[nodiscard]] bool isSupported() const override { return false; }
    [[nodiscard]] QCoro::Task<> setPassThrough(bool, std::optional<QRectF>) override
    {
        m_log->append(u"passThrough"_s);
        co_return;
    }
    [[nodiscard]] QCoro::Task<> startDrag() override { co_return; }
    [[nodiscard]] QCoro::Task<> focusApp() override { co_return; }
    [[nodiscard]] QCoro::Task<> setGlassStrength(double) override { co_return; }
    [[nodiscard]] QCoro::Task<WidgetViewIds> viewIds() override { co_return WidgetViewIds{}; }

private:
    Log m_log;
};

// Logs its load and answers with `value`.
template <typename Base, typename Value>
class LoggingLoad : public Base
{
public:
    LoggingLoad(Log log, QString name, Value value) : m_log(std::move(log)), m_name(std::move(name)), m_value(value) {}
    // Logs at the load, not at construction, so the list shows when startup asked for the value
    // rather than when the fake was made.
    [[nodiscard]] QCoro::Task<Value> load() override
    {
        m_log->append(m_name);
        co_return m_value;
    }

private:
    Log m_log;
    QString m_name;
    Value m_value;
};

// The same, saving nothing.
template <typename Base, typename Value>
class LoggingPrefs final : public LoggingLoad<Base, Value>
{
public:
    using LoggingLoad<Base, Value>::LoggingLoad;
    [[nodiscard]] QCoro::Task<> save(Value) override { co_return; }
};

// Apart from LoggingPrefs because saving an appearance takes a set of changes and answers with a
// bool, where the other two take the whole value and answer with nothing.
class LoggingAppearancePrefs final : public LoggingLoad<AppearancePrefs, Appearance>
{
public:
    using LoggingLoad::LoggingLoad;
    [[nodiscard]] QCoro::Task<bool> save(AppearanceChanges) override { co_return true; }
};

using BackendStep = QCoro::Task<std::unique_ptr<backend::SupabaseClient>>;

// Takes the log by value, so the coroutine's frame holds its own share of the list for as long as
// it lives. The client it yields is null, which is enough to show the step ran.
[[nodiscard]] BackendStep logBackend(Log log)
{
    log->append(u"backend"_s);
    co_return std::unique_ptr<backend::SupabaseClient>();
}

[[nodiscard]] BackendStep failBackend(Log log)
{
    log->append(u"backend"_s);
    // The co_return below is never reached, but it makes this function a coroutine: the exception
    // is kept in the task and rises where that is awaited. Without it the throw would leave the
    // call itself, a different path through the startup.
    throw std::invalid_argument("not a web address");
    co_return std::unique_ptr<backend::SupabaseClient>();
}

// Steps that log themselves; the backend step is `backend` over the log.
StartupSteps loggingSteps(const Log &log, const Appearance &appearance, BackendStep (*backend)(Log))
{
    // The fakes and lambdas all share the one list, so its order is the order of the calls across
    // them. The window and the preferences are the only steps given as objects; the rest are plain
    // callables.
    return StartupSteps{
        .keepFilesPrivate = [log] { log->append(u"private"_s); },
        .useKorean = [log] { log->append(u"korean"_s); },
        .registerLicenses = [log] { log->append(u"licences"_s); },
        .initializeBackend = [log, backend] { return backend(log); },
        .window = std::make_shared<LoggingWindow>(log),
        .appearancePrefs = std::make_shared<LoggingAppearancePrefs>(log, u"appearance"_s, appearance),
        .fontPrefs = std::make_shared<LoggingPrefs<FontPrefs, AppFont>>(log, u"font"_s, AppFont::songMyung),
        .widgetPrefs = std::make_shared<LoggingPrefs<WidgetPrefs, WidgetSettings>>(
            log, u"widget"_s, WidgetSettings{.mode = WidgetMode::alongside, .opacity = 0.3}),
    };
}

// Compared as a whole list, so a step that is missing, repeated or out of place fails the test. A
// new startup step that logs itself needs its place here.
const QStringList kAllSteps{u"private"_s,     u"korean"_s,     u"licences"_s, u"backend"_s,
                            u"passThrough"_s, u"appearance"_s, u"font"_s,     u"widget"_s};

TEST(AppStartup, TheStepsRunInOrderAndTheirSettingsComeThrough)
{
    const Log log = std::make_shared<QStringList>();
    const Appearance appearance{VeltoThemeChoice::dusk, ThemeMode::dark};
    const Startup startup = test::waitForTask(prepareStartup(loggingSteps(log, appearance, &logBackend)));
    const StartupSettings &settings = startup.settings;
    EXPECT_EQ(*log, kAllSteps) << "the backend client once, before anything asks for it";
    EXPECT_EQ(settings.appearance, appearance);
    EXPECT_EQ(settings.font, AppFont::songMyung);
    EXPECT_EQ(settings.widget.mode, WidgetMode::alongside);

    // The graph starts from them.
    state::Container container(startupOverrides(settings));
    // Reads the same values again through the providers, which shows that startupOverrides()
    // carries them into the graph and not only that startup loaded them.
    EXPECT_EQ(container.read(appearanceProvider), appearance);
    EXPECT_EQ(container.read(appFontProvider), AppFont::songMyung);
    EXPECT_DOUBLE_EQ(container.read(initialWidgetSettingsProvider).opacity, 0.3);
}

TEST(AppStartup, ABackendThatCannotComeUpLeavesTheProgramWithoutIt)
{
    const Log log = std::make_shared<QStringList>();
    const Appearance appearance{VeltoThemeChoice::forest, ThemeMode::light};
    const Startup startup = test::waitForTask(prepareStartup(loggingSteps(log, appearance, &failBackend)));
    // The full list is expected even here, because failBackend() logs its name before it throws.
    EXPECT_EQ(*log, kAllSteps) << "the steps after it still run";
    EXPECT_EQ(startup.settings.appearance, appearance);
    EXPECT_EQ(startup.backendClient, nullptr);
}

TEST(AppStartup, TheProgramsStepsLoadTheStoredSettingsInKoreanWithoutOpeningTheDatabase)
{
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    const PreferenceStore store;
    // Written before startup through the same preference store the standard steps load from, so
    // these four values are what must come back below. They are stored under their plain text
    // names, which ties this test to the stored format.
    ASSERT_TRUE(test::waitForTask(store.setString(u"appearance_theme"_s, u"forest"_s)));
    ASSERT_TRUE(test::waitForTask(store.setString(u"appearance_mode"_s, u"light"_s)));
    ASSERT_TRUE(test::waitForTask(store.setString(u"app_font"_s, u"gaegu"_s)));
    ASSERT_TRUE(test::waitForTask(store.setBool(u"widget_enabled"_s, true)));
    // The registry outlives a single test and may already hold entries, so the test counts the
    // difference: 14 libraries, 6 fonts and 1 for the icons make 21. Linking another library or
    // adding a font changes that sum.
    const qsizetype licencesBefore = licenseRegistry().entries().size();

    const Startup startup = test::waitForTask(prepareStartup(StartupSteps::standard()));
    const StartupSettings &settings = startup.settings;
    EXPECT_EQ(settings.appearance, (Appearance{VeltoThemeChoice::forest, ThemeMode::light}));
    EXPECT_EQ(settings.font, AppFont::gaegu);
    // No mode was stored, only the enabled flag set to true, and that alone loads as `replace`.
    EXPECT_EQ(settings.widget.mode, WidgetMode::replace) << "loaded as stored; the widget provider turns it off";

    EXPECT_EQ(QLocale().language(), QLocale::Korean);
    // A text from Qt's own catalogue, looked up by its context and source; the English source
    // would come back if no translator were installed.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"취소"_s) << "Qt's own texts in Korean";
    EXPECT_EQ(licenseRegistry().entries().size(), licencesBefore + 21)
        << "the fourteen linked libraries' licences, the six fonts' and the icons' one";
    // Loading the settings must not touch the database, whose file would otherwise have appeared
    // in the fresh folder.
    EXPECT_FALSE(QFileInfo::exists(data.filePath(LocalDatabase::fileName)));
    EXPECT_EQ(startup.backendClient, nullptr) << "no backend is configured here";
}

// Writes a file of that mode, whatever the umask.
void writeWithMode(const QString &path, QFileDevice::Permissions mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    // Set after the file exists, since the umask only cuts the mode given at creation. A failed
    // assertion in this helper returns from the helper alone, and the calling test goes on.
    ASSERT_TRUE(QFile::setPermissions(path, mode));
}

TEST(AppStartup, TheProgramsStepsCloseWhatAnEarlierVersionLeftOpenInTheDataFolder)
{
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    // Reading and entering for group and others adds 0055 to the owner's rights on a folder; the
    // files below get 0044 on top of theirs, which makes 0644.
    constexpr QFileDevice::Permissions open = kOwnerOnlyFolder | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    constexpr QFileDevice::Permissions readable = kOwnerOnlyFile | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QDir folder(data.path());
    ASSERT_TRUE(QFile::setPermissions(folder.path(), open));
    writeWithMode(folder.filePath(u"preferences.json"_s), readable);
    ASSERT_TRUE(folder.mkdir(u"photos"_s));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(u"photos"_s), open));
    // One level down, so that closing only the folder's direct entries would not pass.
    writeWithMode(folder.filePath(u"photos/a.jpg"_s), readable);
    const QTemporaryDir outside;
    writeWithMode(outside.filePath(u"shared.txt"_s), readable);
    // Changing the mode through a link changes its target, so a walk that followed this one would
    // show up as a changed mode on the file outside.
    ASSERT_TRUE(QFile::link(outside.filePath(u"shared.txt"_s), folder.filePath(u"link.txt"_s)));

    (void)test::waitForTask(prepareStartup(StartupSteps::standard()));
    // Folders keep the owner's execute bit, without which they could not be entered, while files
    // end at 0600.
    EXPECT_EQ(test::fileMode(folder.path()), "0700");
    EXPECT_EQ(test::fileMode(folder.filePath(u"preferences.json"_s)), "0600");
    EXPECT_EQ(test::fileMode(folder.filePath(u"photos"_s)), "0700");
    EXPECT_EQ(test::fileMode(folder.filePath(u"photos/a.jpg"_s)), "0600");
    EXPECT_EQ(test::fileMode(outside.filePath(u"shared.txt"_s)), "0644") << "a link is not followed";
}

// What Qt's Korean file leaves in English: the kinds of entries in the file dialog's list and its
// warnings. The rest still comes from Qt's file.
TEST(AppStartup, QtsTextsLeftInEnglishByItsOwnKoreanAreKoreanToo)
{
    useKorean();
    // The third argument is part of the lookup: the same source text under another disambiguation
    // is another entry.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), u"폴더"_s);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), u"드라이브"_s);
    // The source must match Qt's text to the letter, line breaks included, and the translation
    // must keep its %1 for the file name to be filled in.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog",
                                          "%1\nFile not found.\nPlease verify the correct file name was given.")
                  .arg(u"바다.png"_s),
              u"바다.png\n파일을 찾지 못했어요.\n파일 이름을 확인해 주세요."_s);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"다음에서 찾기:"_s) << "Qt's own";
    // translate() hands the source back when no translator knows it, so a text unknown to both
    // catalogues has to come through unchanged.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Not a text of Qt's"), u"Not a text of Qt's"_s);
}

TEST(AppStartup, TheProgramsStepsBringTheBackendClientUpOnlyWhenConfiguredAndTheGraphKeepsIt)
{
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    test::FakeBackendServer server;
    // Stays set for the whole test, so the two parts differ only in the key.
    const test::ScopedEnvironment address("VELTO_SUPABASE_URL", server.url().toString().toUtf8());
    {
        // A key of nothing but a space counts as none, even with an address set. The block ends
        // this variable's scope before the real key is set.
        const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", " ");
        Startup startup = test::waitForTask(prepareStartup(StartupSteps::standard()));
        EXPECT_EQ(startup.backendClient, nullptr);
        state::Container container(startupOverrides(startup.settings, std::move(startup.backendClient)));
        EXPECT_FALSE(container.read(supabaseConfiguredProvider));
        EXPECT_EQ(container.read(backendClientProvider), nullptr);
    }
    const test::ScopedEnvironment key("VELTO_SUPABASE_KEY", "publishable");
    // Not const, because the client has a single owner and is moved out of it into the overrides
    // below.
    Startup startup = test::waitForTask(prepareStartup(StartupSteps::standard()));
    ASSERT_NE(startup.backendClient, nullptr);
    EXPECT_EQ(startup.backendClient->http().apiKey(), u"publishable"_s);
    // Taken before the client is moved away. A QPointer turns null when its object is deleted,
    // which lets the last check see the deletion without touching freed memory.
    const QPointer<backend::SupabaseClient> client = startup.backendClient.get();

    // On the heap so that the test can destroy it at a chosen point, with reset(), and look at the
    // client afterwards.
    auto container =
        std::make_unique<state::Container>(startupOverrides(startup.settings, std::move(startup.backendClient)));
    EXPECT_TRUE(container->read(supabaseConfiguredProvider));
    EXPECT_EQ(container->read(backendClientProvider), client.data()) << "handed in through its provider";
    EXPECT_NE(container->read(authServiceProvider), nullptr) << "the account service is built on it";
    // Checked after the account service has been built, so neither startup nor that construction
    // may have sent the fake server a request.
    EXPECT_TRUE(server.requests().isEmpty()) << "the stored session is restored without the network";
    container.reset();
    EXPECT_TRUE(client.isNull()) << "the client goes with the container that holds it";
}

} // namespace
} // namespace velto
