/*
 * Builds the page for a user without rooms: a fixed column of logo, texts and two buttons, and
 * below it a keyed list that holds a single item chosen by the friend list. The constructor makes
 * the fixed part and then watches the friends; each value goes to showFriends, which replaces the
 * item. The start buttons and friend rows just emit signals for the owner to act on, while the way
 * to the friends tab is requested directly through the container.
 */
#include "social_empty_state.h"

#include "friend_talk_row.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/shell/shell_providers.h"
#include "state/state.h"
#include "theme/velto_text.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/divider_line.h"
#include "widgets/lists/keyed_list.h"
#include "widgets/logo_mark.h"
#include "widgets/panel.h"
#include "widgets/text_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr int kLogo = 53;
constexpr int kTalkAvatar = 40;
// Starts the divider where the nickname starts: FriendTalkRow's 16 px margin, the 40 px avatar and
// the 14 px spacing make 70. A change to one of them has to be carried over here.
constexpr int kDividerIndent = 70;
constexpr TextLook kHeadingLook{&AppTextTheme::headlineSmall, &AppColorScheme::onSurface, 20, QFont::Bold};
constexpr TextLook kLineLook{&AppTextTheme::bodyMedium, &VeltoColors::inkSoft};
constexpr TextLook kSectionLook{&AppTextTheme::titleSmall, &AppColorScheme::onSurface, std::nullopt, QFont::ExtraBold};

// Takes the look by value and completes that copy with the icon and weight, so the callers below
// give colours only.
[[nodiscard]] StadiumButton *startButton(const QString &label, Icon icon, StadiumButton::Look look, const QString &key)
{
    look.icon = icon;
    look.weight = QFont::Bold;
    auto *button = new StadiumButton(label, look);
    button->setObjectName(key);
    button->setMinimumHeight(48);
    return button;
}

[[nodiscard]] Panel *card()
{
    return new Panel({.radius = 18, .border = ThemeColor(&AppColorScheme::onSurface, 0.06)});
}

} // namespace

SocialEmptyState::SocialEmptyState(state::Container &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_friends(new KeyedList)
{
    setObjectName(u"social-empty"_s);
    auto *heading = new TextView(u"아직 대화가 없어요"_s, kHeadingLook);
    heading->setAlignment(Qt::AlignHCenter);
    auto *line = new TextView(u"친구에게 먼저 말을 걸거나, 단체방을 만들어 보세요"_s, kLineLook);
    line->setAlignment(Qt::AlignHCenter);
    line->setWrapped(true);

    auto *newGroup = startButton(u"단체방 만들기"_s, Icon::groupAdd,
                                 {.fill = &VeltoColors::chipFill, .ink = ThemeColor(&AppColorScheme::onSurface)},
                                 u"empty-new-group"_s);
    auto *newChat = startButton(u"새 대화"_s, Icon::addComment, {.fill = &VeltoColors::accent, .ink = std::nullopt},
                                u"empty-new-chat"_s);
    connect(newGroup, &QAbstractButton::clicked, this, &SocialEmptyState::newGroupRequested);
    connect(newChat, &QAbstractButton::clicked, this, &SocialEmptyState::newChatRequested);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(newGroup);
    buttons->addWidget(newChat);
    buttons->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 24);
    column->setSpacing(0);
    column->addWidget(new LogoMark(kLogo), 0, Qt::AlignHCenter);
    column->addSpacing(22);
    column->addWidget(heading);
    column->addSpacing(8);
    column->addWidget(line);
    column->addSpacing(20);
    column->addLayout(buttons);
    column->addSpacing(28);
    column->addWidget(m_friends);

    // The friends reach the page through this watch alone; m_friends exists since the initialiser
    // list and is already in the column when a value arrives.
    container.watcher(this)->watch(overlayFriendsProvider,
                                   [this](const QList<Friendship> &friends) { showFriends(friends); });
}

// Puts exactly one item in the list, under a different key for each case, so going from no friends
// to some swaps the whole section and not single rows.
void SocialEmptyState::showFriends(const QList<Friendship> &friends)
{
    if (friends.isEmpty()) {
        // This item has no value beside its key, since nothing in the card depends on the friends.
        // The talk item below carries the whole list, and its builder works from the list it is
        // handed.
        m_friends->setItems({KeyedItem(u"no-friends"_s, [this] {
            auto *box = card();
            box->setObjectName(u"empty-no-friends"_s);
            auto *go = new StadiumButton(
                u"친구 탭으로 가기"_s,
                {.fill = &VeltoColors::accent, .ink = ThemeColor(&VeltoColors::accent), .outlined = true});
            go->setObjectName(u"empty-go-friends"_s);
            go->setMinimumHeight(44);
            connect(go, &QAbstractButton::clicked, this,
                    [this] { m_container.notifier(navTabRequestProvider).request(NavTab::friends); });
            auto *inside = new QVBoxLayout(box);
            inside->setContentsMargins(20, 20, 20, 20);
            inside->setSpacing(12);
            auto *hint = new TextView(u"친구 탭에서 친구를 추가해 보세요"_s, kLineLook);
            hint->setWrapped(true);
            inside->addWidget(hint);
            inside->addWidget(go, 0, Qt::AlignLeft);
            return box;
        })});
        return;
    }
    m_friends->setItems({KeyedItem(u"talk"_s, friends, [this](const QList<Friendship> &shown) {
        auto *section = new QWidget;
        auto *column = new QVBoxLayout(section);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto *title = new TextView(u"친구에게 말 걸기"_s, kSectionLook);
        title->setContentsMargins(4, 0, 0, 0);
        column->addWidget(title);
        auto *box = card();
        auto *rows = new QVBoxLayout(box);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        // The count includes dividers, so it is zero only before the first friend. Three friends
        // give row, divider, row, divider, row, with no line at either end.
        for (const Friendship &relation : shown) {
            if (rows->count() > 0)
                rows->addWidget(new DividerLine(Qt::Horizontal, {.color = ThemeColor(&AppColorScheme::onSurface, 0.07),
                                                                 .onPage = false,
                                                                 .indent = kDividerIndent}));
            auto *row = new FriendTalkRow(relation, kTalkAvatar, u"말 걸기"_s);
            row->setObjectName(u"talk-"_s + relation.otherId);
            // The handler keeps its own copy of the friend, because the loop variable is a
            // reference into a list that need not outlive this builder.
            connect(row, &QAbstractButton::clicked, this, [this, relation] { Q_EMIT talkRequested(relation); });
            rows->addWidget(row);
        }
        column->addWidget(box);
        return section;
    })});
}

} // namespace velto
