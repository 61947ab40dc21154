#include "services/prefs/appearance_prefs.h"
#include "services/prefs/calendar_background_prefs.h"
#include "services/prefs/chat_style_prefs.h"
#include "services/prefs/preference_store.h"
#include "services/prefs/widget_photo_prefs.h"
#include "services/prefs/widget_prefs.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A save as the test awaits it, whatever it answers.
[[nodiscard]] QCoro::Task<> ended(QCoro::Task<bool> saving)
{
    (void)co_await std::move(saving);
}

const CalendarBackground kPicture{
    .fileName = u"cal_bg_1700000000000000.jpg"_s, .dim = 0.5, .blur = true, .zoom = 2.0, .alignX = -0.5, .alignY = 1};

// A read handed in right after a save, before it is awaited, meets all of it: a save made of one
// write per key would still have its later keys to come, and a program ending then would keep
// half of the choice.
TEST(WholeSave, AReadHandedInRightAfterASaveSeesItsLastKey)
{
    struct Case {
        const char *name;
        std::function<QCoro::Task<>()> save;
        QString lastKey;
        QString expected; // the last key's value, as text
    };
    // Kept for the whole test: a save still runs after the call that started it returns.
    SharedCalendarBackgroundPrefs calendarPrefs;
    SharedWidgetPhotoPrefs photoPrefs;
    SharedWidgetPrefs widgetPrefs;
    SharedAppearancePrefs appearancePrefs;
    SharedChatStylePrefs chatPrefs;
    const Case cases[] = {
        {"the calendar's background", [&] { return ended(calendarPrefs.save(CalendarBackground{}, kPicture)); },
         u"cal_bg_ay"_s, u"1"_s},
        {"a widget's own picture",
         [&] {
             return ended(photoPrefs.save(
                 WidgetPhotos{},
                 WidgetPhotos{}.with_(WidgetKind::list, WidgetPhoto{.mode = WidgetPhotoMode::own, .own = kPicture})));
         },
         u"wphoto_list_ay"_s, u"1"_s},
        {"the desktop widget",
         [&] {
             return widgetPrefs.save(WidgetSettings{.mode = WidgetMode::replace,
                                                    .frame = WidgetFrame{.x = 10, .y = 20, .w = 300, .h = 400}});
         },
         SharedWidgetPrefs::hKey.name(), u"400"_s},
        {"the look",
         [&] { return ended(appearancePrefs.save({.choice = VeltoThemeChoice::forest, .mode = ThemeMode::dark})); },
         SharedAppearancePrefs::modeKey.name(), u"dark"_s},
        {"the chat's look",
         [&] {
             return ended(chatPrefs.save(
                 ChatStyle{}, ChatStyle{.backgroundImage = u"chat_bg_1700000000000000.jpg"_s, .mine = 0xFF4F7A9C}));
         },
         SharedChatStylePrefs::backgroundImageKey.name(), u"chat_bg_1700000000000000.jpg"_s},
    };
    for (const Case &c : cases) {
        const test::TempAppData data;
        ASSERT_TRUE(data.isValid());
        const PreferenceStore store;
        QCoro::Task<> saving = c.save();
        QCoro::Task<PrefValue<QString>> asText = store.getString(c.lastKey);
        QCoro::Task<PrefValue<double>> asNumber = store.getDouble(c.lastKey);
        const PrefValue<QString> text = test::waitForTask(std::move(asText));
        const PrefValue<double> number = test::waitForTask(std::move(asNumber));
        const QString seen = !text.isAbsent() && !text.isWrongType() ? text.valueOr({})
                             : !number.isAbsent()                    ? QString::number(number.valueOr(0))
                                                                     : QString();
        EXPECT_EQ(seen, c.expected) << c.name;
        test::waitForTask(std::move(saving));
    }
}

} // namespace
} // namespace velto
