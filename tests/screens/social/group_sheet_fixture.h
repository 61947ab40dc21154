#pragma once

#include "providers/account/account_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_overlay_providers.h"
#include "providers/friends/friend_providers.h"
#include "screens/chat/groups/group_info_sheet.h"
#include "screens/chat/groups/group_pick_sheet.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/buttons/text_button.h"
#include "widgets/sheets/pill_sheet_header.h"

#include <QLineEdit>
#include <QString>
#include <QTest>

#include <memory>
#include <vector>

namespace velto::test {

// The group sheets over a friend service and a chat service whose answers the test sets, opened
// from a blank page; the friend list and the room list are watched as the screens would.
class GroupSheetTest : public ScreenTest
{
protected:
    void SetUp() override { start(); }

    void start(QSize size = kWideWindow, const AppTheme &theme = lightTheme())
    {
        m_kept.clear();
        makeContainer({state::overrideWith(friendServiceProvider,
                                           [this](state::Ref &) -> std::shared_ptr<FriendService> { return friends; }),
                       state::overrideValue(friendColorPrefsProvider, nullptr),
                       state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(chat))});
        m_kept.push_back(container().listen(overlayFriendsProvider, [](const auto &) {}));
        m_kept.push_back(container().listen(conversationsProvider, [](const auto &) {}));
        m_page = show(new Page, size, theme);
    }

    // Friends called "친구1" … "친구<count>", with ids "f1" … .
    void befriend(int count)
    {
        friends->relations.clear();
        for (int index = 1; index <= count; ++index)
            friends->relations.append(
                namedRelation(QStringLiteral("f%1").arg(index), QStringLiteral("친구%1").arg(index)));
        container().invalidate(friendshipsProvider);
        settle();
    }

    // A group of the user and `others` friends "f1" … , as the member list gives it.
    void roomOf(int others)
    {
        chat->members = {GroupMember{.userId = QStringLiteral("me"), .nickname = QStringLiteral("나"), .isMe = true}};
        for (int index = 1; index <= others; ++index)
            chat->members.append(GroupMember{.userId = QStringLiteral("f%1").arg(index),
                                             .nickname = QStringLiteral("친구%1").arg(index)});
    }

    [[nodiscard]] Awaited<GroupPickResult> pick(GroupPickSheet sheet)
    {
        Awaited<GroupPickResult> answer(showGroupPickSheet(m_page, std::move(sheet)));
        settle();
        return answer;
    }
    [[nodiscard]] Awaited<GroupPickResult> newGroup()
    {
        return pick({.title = QStringLiteral("단체방 만들기"),
                     .actionLabel = QStringLiteral("만들기"),
                     .askName = true,
                     .minPick = 2});
    }

    [[nodiscard]] Awaited<bool> info(const std::optional<QString> &storedName = std::nullopt,
                                     const QString &title = QStringLiteral("산책 모임"))
    {
        Awaited<bool> answer(answerOf(showGroupInfoSheet(m_page, QStringLiteral("room"), storedName, title)));
        settle();
        return answer;
    }

    // The pick sheet's header, while one is open.
    [[nodiscard]] PillSheetHeader *header() const { return m_window->findChild<PillSheetHeader *>(); }
    void cancel() { tap(header()->cancelButton()); }
    [[nodiscard]] bool canAct() const { return header()->pill()->isEnabled(); }
    // The number on the action's badge, none while it is hidden.
    [[nodiscard]] std::optional<int> badge() const
    {
        const QWidget *shown = header()->badge();
        return shown->isVisibleTo(m_window.get()) ? std::optional(shown->accessibleName().toInt()) : std::nullopt;
    }

    // Escape, where the window's focus is: the route on top closes without an answer.
    void dismiss()
    {
        QWidget *focused = m_window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : m_window.get(), Qt::Key_Escape);
        settle();
    }

    void type(const QString &key, const QString &text)
    {
        auto *field = find<QLineEdit>(key);
        ASSERT_NE(field, nullptr) << key.toStdString();
        field->setFocus();
        field->selectAll();
        field->insert(text);
        settle();
    }

    std::shared_ptr<FakeFriendService> friends = std::make_shared<FakeFriendService>();
    std::shared_ptr<FakeChatService> chat = std::make_shared<FakeChatService>();

private:
    [[nodiscard]] static QCoro::Task<std::optional<bool>> answerOf(QCoro::Task<bool> asked)
    {
        co_return co_await std::move(asked);
    }

    std::vector<state::Subscription> m_kept;
};

} // namespace velto::test
