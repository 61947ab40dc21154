/*
 * Runs the social tab in a real window over fake services filled with made-up rooms and plans. The
 * constructor seeds the chat service, builds the container around it and prepares an empty window;
 * open() then puts the tab in, and receive() changes a room and invalidates the conversation list.
 * Both wait until the expected room is the topmost row, then force a repaint, and return the time
 * taken. open() must come before receive(), since nothing shows rows until the tab exists.
 */
#include "social_window.h"

#include "models/time_range.h"
#include "providers/account/account_providers.h"
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "pump.h"
#include "screens/social/tab/conversation_row.h"
#include "screens/social/tab/social_tab.h"
#include "theme/theme_scope.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/state_scope.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

[[nodiscard]] Conversation seededRoom(int index, const QDateTime &lastAt)
{
    const QString id = u"room-%1"_s.arg(index);
    // Every third room is a group, the rest are direct chats: rooms 0, 3 and 6 are groups, 1, 2, 4
    // and 5 are not. The unread counts repeat as well, so the list mixes read and unread rooms.
    if (index % 3 == 0) {
        const QStringList members{u"m%1a"_s.arg(index), u"m%1b"_s.arg(index), u"m%1c"_s.arg(index)};
        return Conversation{.kind = ConversationKind::group,
                            .title = u"모임 %1"_s.arg(index),
                            .memberNicknames = QStringList{u"도윤"_s, u"민수"_s, u"서연"_s},
                            .id = id,
                            .memberIds = members,
                            .name = u"모임 %1"_s.arg(index),
                            .canSend = true,
                            .unread = index % 4,
                            .lastBody = u"토요일 아침 9시에 역 앞에서 만나요"_s,
                            .lastAt = MicroDateTime(lastAt),
                            .lastSenderId = members.front()};
    }
    return Conversation{.kind = ConversationKind::dm,
                        .id = id,
                        .otherId = u"friend-%1"_s.arg(index),
                        .name = u"친구 %1"_s.arg(index),
                        .canSend = true,
                        .unread = index % 5,
                        .lastBody = u"점심 먹었어? 오늘 저녁에 시간 돼?"_s,
                        .lastAt = MicroDateTime(lastAt),
                        .lastSenderId = u"friend-%1"_s.arg(index)};
}

// The row of the room, when it stands first in the list and is painted in the window.
[[nodiscard]] bool standsFirst(const QWidget &window, const QString &roomId)
{
    // Rows are found by object name, "conv-" followed by the room's id.
    const ConversationRow *wanted = window.findChild<ConversationRow *>(u"conv-"_s + roomId);
    if (wanted == nullptr || !wanted->isVisible())
        return false;
    // Rows may sit at different depths of the widget tree, so their tops are compared in the
    // window's coordinates.
    const int top = wanted->mapTo(&window, QPoint()).y();
    const QList<ConversationRow *> rows = window.findChildren<ConversationRow *>();
    // Hidden rows are passed over, as they may still hold an old position.
    return std::none_of(rows.cbegin(), rows.cend(), [&](const ConversationRow *row) {
        return row != wanted && row->isVisible() && row->mapTo(&window, QPoint()).y() < top;
    });
}

} // namespace

SocialWindow::SocialWindow(int rooms, int plans, QSize size)
{
    const QDateTime now = veltoNow();
    // Each room is a minute older than the one before: room 0 was active one minute ago, room 199
    // two hundred. The list therefore starts out newest first, and open() can expect its front
    // room at the top.
    for (int index = 0; index < rooms; ++index)
        m_chat->rooms.append(seededRoom(index, now.addSecs(-60LL * (index + 1))));
    for (int index = 0; index < plans; ++index) {
        // Starts are spread over the next 14 days: plan 0 is tomorrow, plan 13 in 14 days, and
        // plan 14 is tomorrow again.
        const QDateTime start = now.addDays(1 + index % 14);
        m_chat->plans.append(UpcomingPlan{.id = u"plan-%1"_s.arg(index),
                                          .conversationId = m_chat->rooms.at(index * 3 % rooms).id,
                                          .senderId = u"me"_s,
                                          .title = u"약속 %1"_s.arg(index),
                                          .start = start,
                                          .end = start.addSecs(7200)});
    }
    // The overrides must be in place before the tab reads a provider. The chat service is shared
    // with this object, so later changes to its rooms reach the tab.
    m_container = std::make_unique<state::Container>(std::vector<state::Override>{
        state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(m_chat)),
        state::overrideValue(safetyServiceProvider,
                             std::shared_ptr<SafetyService>(std::make_shared<test::FakeSafetyService>())),
        state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(std::make_shared<test::FakeChatPrefs>())),
        state::overrideValue(friendServiceProvider, std::shared_ptr<FriendService>(m_friends)),
        state::overrideValue(friendColorPrefsProvider, nullptr),
        state::overrideValue(signedInUserIdProvider, std::optional<QString>(u"me"_s))});
    m_window = std::make_unique<QWidget>();
    // Scope and theme are set on the window before it has children, so that the tab finds both
    // when open() adds it.
    setStateScope(m_window.get(), *m_container);
    setTheme(m_window.get(), AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    m_window->resize(size);
}

SocialWindow::~SocialWindow()
{
    // The widgets use the container, so they go first, while it still exists.
    m_window.reset();
    // Objects released with deleteLater() are still queued here. Delivering their deletion now
    // keeps them from outliving the container or adding work to the next run's time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BenchClock::duration SocialWindow::open()
{
    const BenchClock::time_point start = BenchClock::now();
    // Building the layout, the navigator and the tab is part of the measured time.
    auto *box = new QVBoxLayout(m_window.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new Navigator(new SocialTab(*m_container)));
    m_window->show();
    paintOnce(u"the newest room and the first plan"_s, [this] {
        return standsFirst(*m_window, m_chat->rooms.front().id) &&
               m_window->findChild<QWidget *>(u"plan-card-plan-0"_s) != nullptr;
    });
    return BenchClock::now() - start;
}

BenchClock::duration SocialWindow::receive(int message)
{
    // Takes the oldest room, so its row has the longest way to the top. Successive messages pick
    // different rooms: room 199, then room 198.
    Conversation room = m_chat->rooms.takeLast();
    room.lastBody = u"새 메시지 %1"_s.arg(message);
    // Later messages get a larger offset, one second for message 0 and two for message 1, so each
    // is newer than the one before even when they follow within the same moment.
    room.lastAt = MicroDateTime(veltoNow().addSecs(message + 1));
    room.unread += 1;
    // The service's list stays newest first. All changes to it are made before the clock starts,
    // so only the refresh and the painting are timed.
    m_chat->rooms.prepend(room);
    const BenchClock::time_point start = BenchClock::now();
    // What the inbox does on a change event.
    m_container->invalidate(conversationsProvider);
    paintOnce(u"the room with the new message at the top"_s,
              [this, id = room.id] { return standsFirst(*m_window, id); });
    return BenchClock::now() - start;
}

void SocialWindow::paintOnce(const QString &what, const std::function<bool()> &done)
{
    // The condition proves only that the widgets are in place. repaint() then paints at once
    // instead of queuing an update, so the painting falls inside the caller's time.
    pumpUntil(what, done);
    m_window->repaint();
}

} // namespace velto::bench
