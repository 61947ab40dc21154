#include "message_menu.h"

#include "screens/friends/friend_action_row.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSidePadding = 20;
constexpr int kRowGap = 8;

struct MenuItem {
    Icon icon;
    QString label;
    ThemeColor color;
    QString key;
    MessageMenuChoice choice;
};

[[nodiscard]] QList<MenuItem> itemsFor(bool mine, bool pinned)
{
    QList<MenuItem> items{{Icon::copy, u"복사"_s, &AppColorScheme::onSurface, u"menu-copy"_s, MessageMenuChoice::copy}};
    if (mine)
        items.append({Icon::visibilityOff, u"안 읽은 사람"_s, &AppColorScheme::onSurface, u"menu-unread"_s,
                      MessageMenuChoice::unread});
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

[[nodiscard]] QWidget *menuContent(bool mine, bool pinned, const RouteResult<MessageMenuChoice> &result)
{
    auto *content = new QWidget;
    content->setObjectName(u"message-menu"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSidePadding, 0, kSidePadding, kSidePadding);
    column->setSpacing(kRowGap);
    const QList<MenuItem> items = itemsFor(mine, pinned);
    for (const MenuItem &item : items) {
        auto *row = new FriendActionRow(item.icon, item.label, item.color);
        row->setObjectName(item.key);
        QObject::connect(row, &QAbstractButton::clicked, content,
                         [result, choice = item.choice] { result.close(choice); });
        column->addWidget(row);
    }
    return content;
}

} // namespace

QCoro::Task<std::optional<MessageMenuChoice>> showMessageMenu(const QWidget *context, bool mine, bool pinned)
{
    return showHandleDragSheet<MessageMenuChoice>(context, [mine, pinned](RouteResult<MessageMenuChoice> result) {
        return new HandleDragSheet(menuContent(mine, pinned, result));
    });
}

} // namespace velto
