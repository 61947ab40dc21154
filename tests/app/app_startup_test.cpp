#include "app_startup.h"
#include "data/backend/supabase_setup.h"
#include "data/database/local_database.h"
#include "providers/look/look_providers.h"
#include "providers/widget/widget_providers.h"
#include "services/license_registry.h"
#include "services/prefs/preference_store.h"
#include "state/container.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using Log = std::shared_ptr<QStringList>;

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
class LoggingPrefs final : public Base
{
public:
    LoggingPrefs(Log log, QString name, Value value) : m_log(std::move(log)), m_name(std::move(name)), m_value(value) {}
    [[nodiscard]] QCoro::Task<Value> load() override
    {
        m_log->append(m_name);
        co_return m_value;
    }
    [[nodiscard]] QCoro::Task<> save(Value) override { co_return; }

private:
    Log m_log;
    QString m_name;
    Value m_value;
};

[[nodiscard]] QCoro::Task<> logBackend(Log log)
{
    log->append(u"backend"_s);
    co_return;
}

[[nodiscard]] QCoro::Task<> failBackend(Log log)
{
    log->append(u"backend"_s);
    throw std::invalid_argument("not a web address");
    co_return;
}

// Steps that log themselves; the backend step is `backend` over the log.
StartupSteps loggingSteps(const Log &log, const Appearance &appearance, QCoro::Task<> (*backend)(Log))
{
    return StartupSteps{
        .useKorean = [log] { log->append(u"korean"_s); },
        .registerLicenses = [log] { log->append(u"licences"_s); },
        .initializeBackend = [log, backend] { return backend(log); },
        .window = std::make_shared<LoggingWindow>(log),
        .appearancePrefs =
            std::make_shared<LoggingPrefs<AppearancePrefs, Appearance>>(log, u"appearance"_s, appearance),
        .fontPrefs = std::make_shared<LoggingPrefs<FontPrefs, AppFont>>(log, u"font"_s, AppFont::songMyung),
        .widgetPrefs = std::make_shared<LoggingPrefs<WidgetPrefs, WidgetSettings>>(
            log, u"widget"_s, WidgetSettings{.mode = WidgetMode::alongside, .opacity = 0.3}),
    };
}

const QStringList allSteps{u"korean"_s,     u"licences"_s, u"backend"_s, u"passThrough"_s,
                           u"appearance"_s, u"font"_s,     u"widget"_s};

TEST(AppStartup, TheStepsRunInOrderAndTheirSettingsComeThrough)
{
    const Log log = std::make_shared<QStringList>();
    const Appearance appearance{VeltoThemeChoice::dusk, ThemeMode::dark};
    const StartupSettings settings = test::waitForTask(prepareStartup(loggingSteps(log, appearance, &logBackend)));
    EXPECT_EQ(*log, allSteps) << "the backend client once, before anything asks for it";
    EXPECT_EQ(settings.appearance, appearance);
    EXPECT_EQ(settings.font, AppFont::songMyung);
    EXPECT_EQ(settings.widget.mode, WidgetMode::alongside);

    // The graph starts from them.
    state::Container container(startupOverrides(settings));
    EXPECT_EQ(container.read(appearanceProvider), appearance);
    EXPECT_EQ(container.read(appFontProvider), AppFont::songMyung);
    EXPECT_DOUBLE_EQ(container.read(initialWidgetSettingsProvider).opacity, 0.3);
}

TEST(AppStartup, ABackendThatCannotComeUpLeavesTheProgramWithoutIt)
{
    const Log log = std::make_shared<QStringList>();
    const Appearance appearance{VeltoThemeChoice::forest, ThemeMode::light};
    const StartupSettings settings = test::waitForTask(prepareStartup(loggingSteps(log, appearance, &failBackend)));
    EXPECT_EQ(*log, allSteps) << "the steps after it still run";
    EXPECT_EQ(settings.appearance, appearance);
}

TEST(AppStartup, TheProgramsStepsLoadTheStoredSettingsInKoreanWithoutOpeningTheDatabase)
{
    const test::TempAppData data;
    ASSERT_TRUE(data.isValid());
    const PreferenceStore store;
    ASSERT_TRUE(test::waitForTask(store.setString(u"appearance_theme"_s, u"forest"_s)));
    ASSERT_TRUE(test::waitForTask(store.setString(u"appearance_mode"_s, u"light"_s)));
    ASSERT_TRUE(test::waitForTask(store.setString(u"app_font"_s, u"gaegu"_s)));
    ASSERT_TRUE(test::waitForTask(store.setBool(u"widget_enabled"_s, true)));
    const qsizetype licencesBefore = licenseRegistry().entries().size();

    const StartupSettings settings = test::waitForTask(prepareStartup(StartupSteps::standard()));
    EXPECT_EQ(settings.appearance, (Appearance{VeltoThemeChoice::forest, ThemeMode::light}));
    EXPECT_EQ(settings.font, AppFont::gaegu);
    EXPECT_EQ(settings.widget.mode, WidgetMode::replace) << "loaded as stored; the widget holder turns it off";

    EXPECT_EQ(QLocale().language(), QLocale::Korean);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"취소"_s) << "Qt's own texts in Korean";
    EXPECT_EQ(licenseRegistry().entries().size(), licencesBefore + 6) << "the five font licences and the icons' one";
    EXPECT_FALSE(QFileInfo::exists(data.filePath(LocalDatabase::fileName)));
    EXPECT_EQ(SupabaseSetup::client(), nullptr) << "no backend is configured here";
}

} // namespace
} // namespace velto
