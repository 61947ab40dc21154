/*
 * Fills a people dialog from a list of participants and shows it centred. The public function
 * wraps the filling in a callback that receives the route's result, and the dialog takes that
 * result over.
 */
#include "unread_people_dialog.h"

#include "widgets/dialogs/show_dialog.h"
#include "widgets/people/people_dialog.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] PeopleDialog *unreadPeopleDialog(const QList<ChatParticipant> &people, const FriendColors &colors,
                                               RouteResult<NoResult> result)
{
    auto *dialog = new PeopleDialog(
        {.key = u"unread-dialog"_s, .title = u"안 읽은 사람"_s, .closeKey = u"unread-close"_s}, std::move(result));
    // An empty list shows the line for nobody, and the loop below then adds no rows.
    if (people.isEmpty())
        dialog->showNobody(u"unread-none"_s, u"안 읽은 사람이 없어요"_s);
    for (const ChatParticipant &person : people) {
        // The user id in the key keeps rows apart even when two people share a nickname.
        dialog->addPerson({.key = u"unread-person-"_s + person.userId,
                           .name = person.nickname,
                           .color = friendColorIn(colors, person.userId)});
    }
    return dialog;
}

} // namespace

QCoro::Task<std::optional<NoResult>> showUnreadPeopleDialog(const QWidget *context, QList<ChatParticipant> people,
                                                            FriendColors colors)
{
    // The list and the colours are moved into the callback, so it owns them and does not depend on
    // this call's parameters when it builds the dialog.
    return showCenteredDialog<NoResult>(
        context, [people = std::move(people), colors = std::move(colors)](RouteResult<NoResult> result) {
            return unreadPeopleDialog(people, colors, std::move(result));
        });
}

} // namespace velto
