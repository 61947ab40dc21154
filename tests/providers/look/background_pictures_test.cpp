/*
 * Runs the same tests over the calendar, a widget and the chat, whose settings each name a picture
 * file, and checks that the photo folder and the setting stay in step. A `Setting` holds the
 * functions that differ between them, and the fixture starts each test with an old picture in the
 * folder and named. The order under test is to write the new file, name it, store the setting, and
 * only then delete the file that is no longer named; a refused save takes the new file away
 * instead.
 */
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_style_pictures.h"
#include "providers/chat/chat_style_providers.h"
#include "providers/look/background_pictures.h"
#include "providers/look/calendar_background_providers.h"
#include "providers/photos/photo_providers.h"
#include "support/gui/scripted_picker.h"
#include "support/pending.h"
#include "support/state_fixture.h"
#include "support/wait_for_task.h"

#include <QSet>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The photo folder as a set of names.
class NamedFiles final : public PhotoStore
{
public:
    // Adds nothing to the set, so only a picture written under a chosen name shows up in the
    // tests.
    [[nodiscard]] QCoro::Task<QString> writeBytes(QByteArray) override { co_return QString(); }
    [[nodiscard]] QCoro::Task<> writeNamed(QString name, QByteArray) override
    {
        files.insert(name);
        co_return;
    }
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> read(QString) override { co_return std::nullopt; }
    [[nodiscard]] QCoro::Task<bool> exists(QString name) override { co_return files.contains(name); }
    [[nodiscard]] QCoro::Task<> delete_(QString name) override
    {
        files.remove(name);
        co_return;
    }
    [[nodiscard]] QCoro::Task<QString> directoryPath() override { co_return u"/photos"_s; }
    // Removes nothing, so a name missing from `files` can only have gone through `delete_`.
    [[nodiscard]] QCoro::Task<QStringList> removeStrays(QSet<QString>, std::optional<QDateTime>, StrayKinds) override
    {
        co_return QStringList();
    }

    QSet<QString> files;
};

class AnyPicture final : public ImageProcessor
{
public:
    // Succeeds for whatever path it is given, which leaves the picker and the stores as the places
    // where a test makes taking a picture fail.
    [[nodiscard]] QCoro::Task<ProcessedImage> process(QString) override
    {
        co_return ProcessedImage{.photo = QByteArray("jpeg")};
    }
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> makeThumbnail(QByteArray) override { co_return std::nullopt; }
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> readTakenAt(QString) override { co_return std::nullopt; }
};

// Keeps what it was asked to save only while `keeps` says so, answering once the test lets it.
template <typename Base, typename Value>
class GatedPrefs final : public Base
{
public:
    // The load is always the default value, so a test that needs a picture named has to choose it
    // through the notifier.
    [[nodiscard]] QCoro::Task<Value> load() override { co_return Value{}; }
    [[nodiscard]] QCoro::Task<bool> save(Value, Value) override
    {
        // The gate is awaited in place, so it must not be replaced while a save waits on it. What
        // it is resolved with is ignored: the answer is `keeps` as it stands when the save goes
        // on.
        if (gate)
            co_await *gate;
        co_return keeps;
    }

    bool keeps = true;
    std::optional<test::Pending<bool>> gate;
};

using CalendarPrefs = GatedPrefs<CalendarBackgroundPrefs, CalendarBackground>;
using StylePrefs = GatedPrefs<ChatStylePrefs, ChatStyle>;

// Used as the old file of each setting, the widget and the chat included. Its prefix plays no
// part; only the new file's prefix is checked.
const QString kOld = u"cal_bg_1.jpg"_s;

// One setting that names a picture, as the tests drive it.
struct Setting {
    const char *name;
    // Without a value when the pick was cancelled, which is different from a picture that could
    // not be kept.
    std::function<QCoro::Task<std::optional<PictureSaved>>(state::Container &)> take;
    std::function<QCoro::Task<PictureSaved>(state::Container &)> drop;
    // The file name in effect now, which while a save is pending is not yet the stored one.
    std::function<std::optional<QString>(state::Container &)> named;
    // Names a file directly, without taking a picture, so the file has to be put into the folder
    // separately.
    std::function<void(state::Container &, QString)> choose;
    // What the name of a newly taken picture starts with.
    QString prefix;
};

const QList<Setting> kSettings{
    {"calendar", takeCalendarPicture, dropCalendarPicture,
     [](state::Container &c) { return c.read(calendarBackgroundProvider).fileName; },
     [](state::Container &c, QString file) {
         (void)c.notifier(calendarBackgroundProvider).update(CalendarBackground{.fileName = file});
     },
     u"cal_bg_"_s},
    {"widget", [](state::Container &c) { return takeWidgetPicture(c, WidgetKind::desktop); },
     [](state::Container &c) { return dropWidgetPicture(c, WidgetKind::desktop); },
     [](state::Container &c) { return c.read(widgetPhotosProvider).of(WidgetKind::desktop).own.fileName; },
     [](state::Container &c, QString file) {
         (void)c.notifier(widgetPhotosProvider)
             .update(WidgetKind::desktop,
                     WidgetPhoto{.mode = WidgetPhotoMode::own, .own = CalendarBackground{.fileName = file}});
     },
     u"wphoto_desktop_"_s},
    {"chat", takeChatPicture,
     [](state::Container &c) {
         // Chat drops its picture through the general style save, so storing a style without the
         // image has to delete the file too.
         return storeChatStyle(c, c.read(chatStyleProvider).copyWith({.clearBackgroundImage = true}));
     },
     [](state::Container &c) { return c.read(chatStyleProvider).backgroundImage; },
     [](state::Container &c, QString file) {
         (void)c.notifier(chatStyleProvider).update(ChatStyle{}.copyWith({.backgroundImage = file}));
     },
     u"chat_bg_"_s},
};

class SettingPicturesTest : public test::StateTest, public ::testing::WithParamInterface<Setting>
{
protected:
    void SetUp() override
    {
        m_container = makeContainer({
            state::overrideValue(photoStoreProvider, std::shared_ptr<PhotoStore>(m_files)),
            state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
            state::overrideValue(imageProcessorProvider,
                                 std::shared_ptr<ImageProcessor>(std::make_shared<AnyPicture>())),
            state::overrideValue(calendarBackgroundPrefsProvider, std::shared_ptr<CalendarBackgroundPrefs>(m_calendar)),
            state::overrideValue(widgetPhotoPrefsProvider, std::shared_ptr<WidgetPhotoPrefs>(m_widgets)),
            state::overrideValue(chatStylePrefsProvider, std::shared_ptr<ChatStylePrefs>(m_style)),
        });
        settle();
        m_files->files.insert(kOld);
        // This saves as well, which the stores accept at once: they keep by default and have no
        // gate yet.
        GetParam().choose(*m_container, kOld);
        settle();
        m_picker->next = {u"/library/a.jpg"_s};
    }

    // Makes every store keep or refuse what it is given.
    void keep(bool keeps)
    {
        // All three are set because the test does not know which store its setting uses.
        m_calendar->keeps = keeps;
        m_widgets->keeps = keeps;
        m_style->keeps = keeps;
    }

    [[nodiscard]] std::optional<QString> named() const { return GetParam().named(*m_container); }
    [[nodiscard]] QString newFile() const
    {
        // A set has no order, so the answer is meaningful only while there is at most one file
        // besides the old one. An empty string means nothing was added.
        for (const QString &file : m_files->files) {
            if (file != kOld)
                return file;
        }
        return {};
    }

    std::shared_ptr<NamedFiles> m_files = std::make_shared<NamedFiles>();
    std::shared_ptr<test::ScriptedPicker> m_picker = std::make_shared<test::ScriptedPicker>();
    std::shared_ptr<CalendarPrefs> m_calendar = std::make_shared<CalendarPrefs>();
    std::shared_ptr<GatedPrefs<WidgetPhotoPrefs, WidgetPhotos>> m_widgets =
        std::make_shared<GatedPrefs<WidgetPhotoPrefs, WidgetPhotos>>();
    std::shared_ptr<StylePrefs> m_style = std::make_shared<StylePrefs>();
    std::unique_ptr<state::Container> m_container;
};

TEST_P(SettingPicturesTest, AKeptPictureReplacesTheOldFileOnlyOnceItsSettingIsStored)
{
    m_calendar->gate.emplace();
    m_widgets->gate.emplace();
    m_style->gate.emplace();
    // Not waited for yet: the save stands at its gate, and the checks below look at the state in
    // between.
    QCoro::Task<std::optional<PictureSaved>> taking = GetParam().take(*m_container);
    settle();
    const QString added = newFile();
    EXPECT_TRUE(added.startsWith(GetParam().prefix)) << added.toStdString();
    EXPECT_EQ(named(), added) << "in effect at once";
    EXPECT_TRUE(m_files->files.contains(kOld)) << "the old file waits for the save";
    // Only one of the gates has a save waiting; opening all of them keeps the test the same for
    // each setting.
    m_calendar->gate->resolve(true);
    m_widgets->gate->resolve(true);
    m_style->gate->resolve(true);
    EXPECT_EQ(test::waitForTask(std::move(taking)), PictureSaved::kept);
    settle();
    // The whole set is compared, so this shows both that the new file stayed and that the old one
    // went: from {old, new} to {new}.
    EXPECT_EQ(m_files->files, QSet<QString>{added});
}

TEST_P(SettingPicturesTest, AnUnkeptPictureGoesAndTheOldOneStaysNamed)
{
    // With no gate the refusal comes at once, so the new file is written, named, refused and
    // deleted again, and the old name is back in effect.
    keep(false);
    EXPECT_EQ(test::waitForTask(GetParam().take(*m_container)), PictureSaved::pictureUnkept);
    settle();
    EXPECT_EQ(m_files->files, QSet<QString>{kOld});
    EXPECT_EQ(named(), kOld);
}

TEST_P(SettingPicturesTest, AFailedOrCancelledPickWritesNothing)
{
    // A failed pick and a cancelled one must be told apart: the first is reported as
    // `pictureUnkept`, while an empty selection gives no result at all.
    m_picker->fails = true;
    EXPECT_EQ(test::waitForTask(GetParam().take(*m_container)), PictureSaved::pictureUnkept);
    m_picker->fails = false;
    m_picker->next.clear();
    EXPECT_EQ(test::waitForTask(GetParam().take(*m_container)), std::nullopt);
    settle();
    EXPECT_EQ(m_files->files, QSet<QString>{kOld});
    EXPECT_EQ(named(), kOld);
}

TEST_P(SettingPicturesTest, ADroppedPictureGoesOnlyWhenTheSettingWithoutItIsStored)
{
    keep(false);
    EXPECT_EQ(test::waitForTask(GetParam().drop(*m_container)), PictureSaved::settingUnkept);
    settle();
    EXPECT_EQ(m_files->files, QSet<QString>{kOld}) << "the stored setting still names it";
    // Names the old picture again, so the second drop starts where the first did, whatever the
    // refused one left in effect.
    GetParam().choose(*m_container, kOld);
    keep(true);
    EXPECT_EQ(test::waitForTask(GetParam().drop(*m_container)), PictureSaved::kept);
    settle();
    EXPECT_TRUE(m_files->files.isEmpty());
    EXPECT_EQ(named(), std::nullopt);
}

// GoogleTest makes these names part of the test names, so each has to be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, SettingPicturesTest, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<Setting> &param) { return std::string(param.param.name); });

} // namespace
} // namespace velto
