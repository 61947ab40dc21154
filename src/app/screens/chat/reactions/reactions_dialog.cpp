/*
 * Fills a people dialog with a row for each reaction in the spec and shows it centred for the
 * given context. The spec is moved into the function that builds the dialog, so the rows come from
 * that copy alone. The task's result is what the dialog's route ends with.
 */
#include "reactions_dialog.h"

#include "models/chat_rules.h"
#include "reaction_glyph.h"
#include "theme/theme_scope.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/people/people_dialog.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kSideRoom = 32;
constexpr double kGlyphSize = 24;

// My own row takes the accent handed in; other users are looked up in the spec's friend colours.
[[nodiscard]] QColor colorOf(const QString &userId, const ReactionsDialogSpec &spec, const QColor &mine)
{
    if (userId == spec.myId)
        return mine;
    return friendColorIn(spec.friendColors, userId);
}

[[nodiscard]] PeopleDialog *reactionsDialog(const ReactionsDialogSpec &spec, const QColor &mine,
                                            RouteResult<NoResult> result)
{
    auto *dialog = new PeopleDialog({.key = u"reaction-dialog"_s,
                                     .title = u"반응"_s,
                                     .closeKey = u"reaction-close"_s,
                                     .avatarSize = 36,
                                     .avatarGap = 12},
                                    std::move(result));
    // The row keys are built from the user's id alone, so they are distinct only while a user
    // appears once in the list.
    for (const MessageReaction &reaction : spec.reactions) {
        dialog->addPerson({.key = u"reaction-row-"_s + reaction.userId,
                           .name = reactorName(reaction.userId, spec.myId, spec.otherId, spec.title, spec.members),
                           .nameKey = u"reaction-name-"_s + reaction.userId,
                           .color = colorOf(reaction.userId, spec, mine),
                           .trailing = new ReactionGlyph(reaction.kind, kGlyphSize)});
    }
    return dialog;
}

} // namespace

QCoro::Task<std::optional<NoResult>> showReactionsDialog(const QWidget *context, ReactionsDialogSpec spec)
{
    // The accent is read from the context's theme before the dialog is built and captured by
    // value, so the builder does not look at the context again.
    const QColor mine = velto(context).accent;
    return showCenteredDialog<NoResult>(
        context,
        [spec = std::move(spec), mine](RouteResult<NoResult> result) {
            return reactionsDialog(spec, mine, std::move(result));
        },
        kSideRoom);
}

} // namespace velto
