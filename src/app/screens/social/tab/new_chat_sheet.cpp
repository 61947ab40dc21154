/*
 * Opens a sheet that lists friends and gives back the one clicked. showNewChatSheet finds the
 * state container from the widget it is given and passes the sheet helper a builder; sheetContent
 * then makes the title and a scrolling keyed list, and a watcher on two providers refills that
 * list. A clicked row closes the route with its friend, which becomes the task's result.
 */
#include "new_chat_sheet.h"

#include "friend_talk_row.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "state/state.h"
#include "widgets/frame/state_scope.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/marks/progress_circle.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/show_handle_drag_sheet.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kAvatar = 42;
// Of the window's height: the room behind stays in sight however many friends there are.
constexpr double kHeightShare = 0.7;
constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kNoneLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

[[nodiscard]] QWidget *noFriends()
{
    auto *text = new TextView(u"아직 친구가 없어요. 친구 탭에서 친구 코드로 친구를 추가해 보세요."_s, kNoneLook);
    text->setObjectName(u"new-chat-no-friends"_s);
    text->setWrapped(true);
    text->setContentsMargins(20, 12, 20, 28);
    return text;
}

[[nodiscard]] QWidget *sheetContent(const RouteResult<Friendship> &result, state::Container &container)
{
    auto *content = new QWidget;
    content->setObjectName(u"new-chat-sheet"_s);
    auto *title = new TextView(u"누구와 대화할까요?"_s, kTitleLook);
    title->setContentsMargins(20, 0, 20, 8);
    auto *scroll = new ScrollPane(ScrollPane::Height::content);
    auto *list = new KeyedList;
    QVBoxLayout *rows = scroll->column();
    rows->setContentsMargins(0, 0, 0, 12);
    rows->addWidget(list);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title);
    column->addWidget(scroll);

    container.watcher(content)->watchAll(
        overlayFriendsProvider, friendshipsProvider,
        [list, result](const QList<Friendship> &friends, const state::AsyncValue<QList<Friendship>> &relations) {
            // The loading box needs both conditions: friends already at hand stay listed while the
            // relations load again. An empty list that is no longer loading gets the text for no
            // friends instead.
            if (relations.isLoading() && friends.isEmpty()) {
                list->setItems({KeyedItem(u"loading"_s, [] { return loadingBox(32); })});
                return;
            }
            if (friends.isEmpty()) {
                list->setItems({KeyedItem(u"none"_s, noFriends)});
                return;
            }
            QList<KeyedItem> items;
            for (const Friendship &relation : friends) {
                // The builder copies its friend and the result handle into the click handler, so a
                // click gives back the friend the row was made from, whatever the providers hold
                // by then.
                items.append(KeyedItem(relation.otherId, relation, [result](const Friendship &friendOf) {
                    auto *row = new FriendTalkRow(friendOf, kAvatar, std::nullopt);
                    row->setObjectName(u"pick-"_s + friendOf.otherId);
                    QObject::connect(row, &QAbstractButton::clicked, row,
                                     [result, friendOf] { result.close(friendOf); });
                    return row;
                }));
            }
            list->setItems(std::move(items));
        });
    return content;
}

} // namespace

// The builder holds the container by reference, so the container must still exist when the sheet's
// content is made and watched.
QCoro::Task<std::optional<Friendship>> showNewChatSheet(const QWidget *context)
{
    state::Container &container = stateOf(context);
    return showHandleDragSheet<Friendship>(
        context,
        [&container](RouteResult<Friendship> result) { return new HandleDragSheet(sheetContent(result, container)); },
        kHeightShare);
}

} // namespace velto
