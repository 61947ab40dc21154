/*
 * Builds the list of entries from two flags and hands it to the shared menu sheet, whose task
 * yields the choice.
 */
#include "message_menu.h"

#include "screens/menu/menu_sheet.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using MenuItem = MenuSheetItem<MessageMenuChoice>;

// The order here is the order in the list. My unpinned message gives copy, unread, pin, remove;
// another's pinned one gives copy, unpin, report, block.
[[nodiscard]] QList<MenuItem> itemsFor(bool mine, bool pinned)
{
    QList<MenuItem> items{{Icon::copy, u"복사"_s, &AppColorScheme::onSurface, u"menu-copy"_s, MessageMenuChoice::copy}};
    if (mine)
        items.append({Icon::visibilityOff, u"안 읽은 사람"_s, &AppColorScheme::onSurface, u"menu-unread"_s,
                      MessageMenuChoice::unread});
    // Both forms share the key "menu-pin", so only the choice tells pinning from unpinning.
    if (pinned)
        items.append(
            {Icon::pushPinFilled, u"공지 해제"_s, &AppColorScheme::onSurface, u"menu-pin"_s, MessageMenuChoice::unpin});
    else
        items.append({Icon::pushPin, u"공지"_s, &AppColorScheme::onSurface, u"menu-pin"_s, MessageMenuChoice::pin});
    if (mine) {
        items.append({Icon::delete_, u"삭제"_s, &AppColorScheme::error, u"menu-delete"_s, MessageMenuChoice::remove});
    } else {
        items.append({Icon::flag, u"신고"_s, &AppColorScheme::onSurface, u"menu-report"_s, MessageMenuChoice::report});
        items.append(
            {Icon::block, u"이 사람 차단"_s, &AppColorScheme::error, u"menu-block"_s, MessageMenuChoice::block});
    }
    return items;
}

} // namespace

QCoro::Task<std::optional<MessageMenuChoice>> showMessageMenu(const QWidget *context, bool mine, bool pinned)
{
    // The sheet's own task is returned without a co_await, so this function is no coroutine and
    // the items are built during the call itself.
    return showMenuSheet(context, u"message-menu"_s, itemsFor(mine, pinned));
}

} // namespace velto
