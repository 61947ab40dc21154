/*
 * Keeps the table that ties a category's id, title and icon to the function that builds its page,
 * and finds entries in it by id. The table is plain data: a page comes into being when its entry's
 * function is called, not when the table is made. The order of the entries matters, as the first
 * one is also the answer for an unknown id.
 */
#include "settings_category.h"

#include "about_settings_body.h"
#include "ai_settings_body.h"
#include "blocked_settings_body.h"
#include "calendar_background_settings_body.h"
#include "chat_settings_body.h"
#include "display_settings_body.h"
#include "help_settings_body.h"
#include "notification_settings_body.h"
#include "support_settings_body.h"
#include "widget_settings_body.h"

#include <QWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

template <typename Body>
QWidget *page(state::Container &container)
{
    return new Body(container);
}

// A page that shows only what it is built with.
template <typename Body>
QWidget *fixedPage(state::Container &)
{
    return new Body;
}

} // namespace

const std::vector<SettingsCategory> &settingsCategories()
{
    // Built on the first call and kept until the program ends, so a reference to an entry may be
    // held beyond the call.
    static const std::vector<SettingsCategory> categories{
        {u"display"_s, u"디스플레이"_s, Icon::brightness, page<DisplaySettingsBody>},
        {u"calendarBg"_s, u"달력 배경"_s, Icon::wallpaper, page<CalendarBackgroundSettingsBody>},
        {u"ai"_s, u"AI 캡처"_s, Icon::autoAwesome, page<AiSettingsBody>},
        {u"chat"_s, u"채팅"_s, Icon::chatBubble, page<ChatSettingsBody>, true},
        {u"notifications"_s, u"알림"_s, Icon::notificationsNone, page<NotificationSettingsBody>},
        {u"widget"_s, u"위젯"_s, Icon::widgets, fixedPage<WidgetSettingsBody>},
        {u"blocked"_s, u"차단 목록"_s, Icon::block, page<BlockedSettingsBody>},
        {u"help"_s, u"사용법"_s, Icon::help, page<HelpSettingsBody>},
        {u"about"_s, u"정보"_s, Icon::info, fixedPage<AboutSettingsBody>},
        {u"support"_s, u"개발자 후원"_s, Icon::favorite, fixedPage<SupportSettingsBody>},
    };
    return categories;
}

const SettingsCategory &settingsCategory(const QString &id)
{
    const std::vector<SettingsCategory> &all = settingsCategories();
    const auto found = std::ranges::find(all, id, &SettingsCategory::id);
    // An id that matches nothing gives "display". front() needs at least one entry, so the table
    // must not become empty.
    return found != all.end() ? *found : all.front();
}

} // namespace velto
