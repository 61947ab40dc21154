#include "reactions_dialog.h"

#include "models/chat_rules.h"
#include "models/friend.h"
#include "reaction_glyph.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/text_button.h"
#include "widgets/dialogs/dialog_surface.h"
#include "widgets/dialogs/show_dialog.h"
#include "widgets/people/friend_avatar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr double kCorner = 22;
constexpr int kMaxWidth = 340;
constexpr int kPadding = 24;
constexpr int kSideRoom = 32;
constexpr double kAvatar = 36;
constexpr int kAvatarGap = 12;
constexpr int kRowPadding = 6;
constexpr double kGlyphSize = 24;
constexpr QSize kCloseSize{64, 44};
constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};

[[nodiscard]] QColor colorOf(const QString &userId, const ReactionsDialogSpec &spec, const QColor &mine)
{
    if (userId == spec.myId)
        return mine;
    if (spec.friendColors.contains(userId))
        return QColor::fromRgba(spec.friendColors.value(userId));
    return friendColorFor(userId);
}

[[nodiscard]] QWidget *reactionRow(const MessageReaction &reaction, const ReactionsDialogSpec &spec, const QColor &mine)
{
    const QString name = reactorName(reaction.userId, spec.myId, spec.otherId, spec.title, spec.members);
    auto *row = new QWidget;
    row->setObjectName(u"reaction-row-"_s + reaction.userId);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, kRowPadding, 0, kRowPadding);
    line->setSpacing(kAvatarGap);
    line->addWidget(new FriendAvatar(name, colorOf(reaction.userId, spec, mine), kAvatar));
    auto *shown = new TextView(name, kNameLook);
    shown->setObjectName(u"reaction-name-"_s + reaction.userId);
    shown->setElided(true);
    line->addWidget(shown, 1);
    line->addWidget(new ReactionGlyph(reaction.kind, kGlyphSize));
    return row;
}

class ReactionsDialog : public DialogSurface
{
public:
    ReactionsDialog(const ReactionsDialogSpec &spec, const QColor &mine, RouteResult<NoResult> result)
    {
        setObjectName(u"reaction-dialog"_s);
        setCornerRadius(kCorner);
        setMaximumWidth(kMaxWidth);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(kPadding, kPadding, kPadding, kPadding / 2);
        column->setSpacing(0);
        column->addWidget(new TextView(u"반응"_s, kTitleLook));
        column->addSpacing(12);
        auto *list = new ScrollPane(ScrollPane::Height::content);
        for (const MessageReaction &reaction : spec.reactions)
            list->column()->addWidget(reactionRow(reaction, spec, mine));
        column->addWidget(list, 1);
        auto *close = new TextButton(u"닫기"_s, &AppColorScheme::primary);
        close->setObjectName(u"reaction-close"_s);
        close->setMinimumSize(kCloseSize);
        connect(close, &QAbstractButton::clicked, this, [result] { result.dismiss(); });
        column->addWidget(close, 0, Qt::AlignRight);
    }
};

} // namespace

QCoro::Task<std::optional<NoResult>> showReactionsDialog(const QWidget *context, ReactionsDialogSpec spec)
{
    const QColor mine = velto(context).accent;
    return showCenteredDialog<NoResult>(
        context,
        [spec = std::move(spec), mine](RouteResult<NoResult> result) {
            return new ReactionsDialog(spec, mine, result);
        },
        kSideRoom);
}

} // namespace velto
