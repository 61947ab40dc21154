/*
 * Offers two choices for one friend and reports the one tapped. menuFor turns a small table into
 * rows, each of which closes the route with its own choice, and showFriendMenu passes the sheet's
 * task straight on to its caller. The overlay itself is not changed here.
 */
#include "friend_menu_sheet.h"

#include "widgets/rows/action_row.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSide = 16;
constexpr int kGap = 8;

[[nodiscard]] QWidget *menuFor(const Friendship &relation, bool on, const RouteResult<FriendMenuChoice> &result)
{
    struct Entry {
        Icon icon;
        QString label;
        QString key;
        FriendMenuChoice choice;
    };
    // Only the first entry depends on `on`: its icon and label name what a tap would do, while the
    // choice reported is toggle either way.
    const Entry entries[] = {
        {on ? Icon::visibilityOff : Icon::visibility,
         relation.nickname + (on ? u" 님 겹쳐 보기 끄기"_s : u" 님 겹쳐 보기 켜기"_s), u"menu-toggle-overlay"_s,
         FriendMenuChoice::toggle},
        {Icon::people, relation.nickname + u" 님만 겹쳐 보기"_s, u"menu-only-friend"_s, FriendMenuChoice::only},
    };
    auto *menu = new QWidget;
    auto *column = new QVBoxLayout(menu);
    column->setContentsMargins(kSide, 0, kSide, kSide);
    column->setSpacing(kGap);
    for (const Entry &entry : entries) {
        auto *row = new ActionRow(entry.icon, entry.label, &AppColorScheme::onSurface, actionRowLooks::card);
        row->setObjectName(entry.key);
        // The choice is captured by value because the table is gone once menuFor returns.
        QObject::connect(row, &QAbstractButton::clicked, menu,
                         [result, choice = entry.choice] { result.close(choice); });
        column->addWidget(row);
    }
    return menu;
}

} // namespace

QCoro::Task<std::optional<FriendMenuChoice>> showFriendMenu(const QWidget *context, const Friendship &relation, bool on)
{
    // Copies, so that the builder does not depend on the caller's `relation` still being there
    // when it runs.
    auto build = [relation, on](RouteResult<FriendMenuChoice> result) {
        return new HandleDragSheet(menuFor(relation, on, result));
    };
    return showHandleDragSheet<FriendMenuChoice>(context, std::move(build));
}

} // namespace velto
