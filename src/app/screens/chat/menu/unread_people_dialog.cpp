#include "unread_people_dialog.h"

#include "models/friend.h"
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
constexpr double kAvatar = 40;
constexpr int kAvatarGap = 14;
constexpr int kRowPadding = 6;
constexpr int kNonePadding = 16;
constexpr QSize kCloseSize{64, 44};
constexpr TextLook kTitleLook{&AppTextTheme::titleMedium, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};
constexpr TextLook kNameLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold};
constexpr TextLook kNoneLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};

[[nodiscard]] QWidget *personRow(const ChatParticipant &person, const FriendColors &colors)
{
    auto *row = new QWidget;
    row->setObjectName(u"unread-person-"_s + person.userId);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, kRowPadding, 0, kRowPadding);
    line->setSpacing(kAvatarGap);
    const QColor color =
        colors.contains(person.userId) ? QColor::fromRgba(colors.value(person.userId)) : friendColorFor(person.userId);
    line->addWidget(new FriendAvatar(person.nickname, color, kAvatar));
    auto *name = new TextView(person.nickname, kNameLook);
    name->setElided(true);
    line->addWidget(name, 1);
    return row;
}

class UnreadPeopleDialog : public DialogSurface
{
public:
    UnreadPeopleDialog(const QList<ChatParticipant> &people, const FriendColors &colors, RouteResult<NoResult> result)
    {
        setObjectName(u"unread-dialog"_s);
        setCornerRadius(kCorner);
        setMaximumWidth(kMaxWidth);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(kPadding, kPadding, kPadding, kPadding / 2);
        column->setSpacing(0);
        column->addWidget(new TextView(u"안 읽은 사람"_s, kTitleLook));
        column->addSpacing(12);
        if (people.isEmpty()) {
            auto *none = new TextView(u"안 읽은 사람이 없어요"_s, kNoneLook);
            none->setObjectName(u"unread-none"_s);
            column->addSpacing(kNonePadding);
            column->addWidget(none);
            column->addSpacing(kNonePadding);
        } else {
            auto *list = new ScrollPane(ScrollPane::Height::content);
            for (const ChatParticipant &person : people)
                list->column()->addWidget(personRow(person, colors));
            column->addWidget(list, 1);
        }
        auto *close = new TextButton(u"닫기"_s, &AppColorScheme::primary);
        close->setObjectName(u"unread-close"_s);
        close->setMinimumSize(kCloseSize);
        connect(close, &QAbstractButton::clicked, this, [result] { result.dismiss(); });
        column->addWidget(close, 0, Qt::AlignRight);
    }
};

} // namespace

QCoro::Task<std::optional<NoResult>> showUnreadPeopleDialog(const QWidget *context, QList<ChatParticipant> people,
                                                            FriendColors colors)
{
    return showCenteredDialog<NoResult>(
        context, [people = std::move(people), colors = std::move(colors)](RouteResult<NoResult> result) {
            return new UnreadPeopleDialog(people, colors, result);
        });
}

} // namespace velto
