/*
 * Builds the two entries of a room's menu and returns the choice made. Both forms of the first
 * entry give RoomMenuChoice::mute under the same key, so that value means "switch": for a muted
 * room it asks to unmute.
 */
#include "room_menu.h"

#include "screens/menu/menu_sheet.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

QCoro::Task<std::optional<RoomMenuChoice>> showRoomMenu(const QWidget *context, bool muted, bool group)
{
    QList<MenuSheetItem<RoomMenuChoice>> items{
        muted ? MenuSheetItem<RoomMenuChoice>{Icon::notificationsActive, u"알림 켜기"_s, &AppColorScheme::onSurface,
                                              u"row-mute"_s, RoomMenuChoice::mute}
              : MenuSheetItem<RoomMenuChoice>{Icon::notificationsOff, u"알림 끄기"_s, &AppColorScheme::onSurface,
                                              u"row-mute"_s, RoomMenuChoice::mute},
        {Icon::logout, group ? u"나가기"_s : u"대화 지우기"_s, &AppColorScheme::error, u"row-leave"_s,
         RoomMenuChoice::leave},
    };
    return showMenuSheet(context, u"row-menu"_s, std::move(items));
}

} // namespace velto
