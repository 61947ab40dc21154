/*
 * Shows one seeded chat room in a real window and times what the user would wait for. The
 * constructor loads the fake chat service's streams and builds the container and an empty window;
 * open() then makes the page, and receive() and rereadReactions() push new lists into those
 * streams. open() has to come first, and once, since it sets the page pointer and the window's
 * layout. Each timing ends after a synchronous repaint, so drawing is part of the figure.
 */
#include "room_window.h"

#include "providers/account/account_providers.h"
#include "providers/chat/chat_prefs_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/chat/safety_providers.h"
#include "providers/data/data_providers.h"
#include "pump.h"
#include "screens/chat/chat_screen.h"
#include "theme/theme_scope.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/state_scope.h"
#include "widgets/scroll/scroll_pane.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

[[nodiscard]] ChatRoomRequest groupRequest(const SeededRoom &room)
{
    return {.conversationId = room.id, .title = u"산책 모임"_s, .isGroup = true};
}

// Whether the message's bubble is made and lies within the list's view.
[[nodiscard]] bool inView(const ChatScreen &screen, const QString &messageId)
{
    // The bubble is found by its object name; one that the list has not made yet gives null and
    // counts as not shown.
    const QWidget *bubble = screen.findChild<QWidget *>(u"msg-"_s + messageId);
    if (bubble == nullptr || !bubble->isVisible())
        return false;
    const QWidget *viewport = screen.list()->viewport();
    const QRect shown(bubble->mapTo(viewport, QPoint(0, 0)), bubble->size());
    // The whole bubble has to fit: in a view 600 pixels high, one that starts at 560 and is 60
    // high runs to 620 and does not count yet.
    return viewport->rect().contains(shown);
}

} // namespace

// The room is copied, so messages appended by receive() do not reach the caller's room, and the
// next window can start from the same state.
RoomWindow::RoomWindow(const SeededRoom &room, QSize size) : m_room(room)
{
    m_chat->members = room.members;
    m_chat->pinnedId = std::nullopt;
    m_chat->messages[room.id].add(room.messages);
    m_chat->reactions[room.id].add(room.reactions);
    // The signed-in id "me" is the member that seededRoom marks as isMe. The event repository's
    // pointer shares ownership of the store but points into m_memory, which therefore has to
    // outlive the container; its earlier declaration sees to that.
    m_container = std::make_unique<state::Container>(std::vector<state::Override>{
        state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(m_chat)),
        state::overrideValue(safetyServiceProvider,
                             std::shared_ptr<SafetyService>(std::make_shared<test::FakeSafetyService>())),
        state::overrideValue(chatPrefsProvider, std::shared_ptr<ChatPrefs>(std::make_shared<test::FakeChatPrefs>())),
        state::overrideValue(signedInUserIdProvider, std::optional<QString>(u"me"_s)),
        state::overrideValue(eventRepositoryProvider,
                             std::shared_ptr<EventRepository>(m_memory.store, &m_memory.events))});
    m_window = std::make_unique<QWidget>();
    setStateScope(m_window.get(), *m_container);
    setTheme(m_window.get(), AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    m_window->resize(size);
}

RoomWindow::~RoomWindow()
{
    // Widgets go first, then their pending deletions, while the container they were built over is
    // still alive.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BenchClock::duration RoomWindow::open()
{
    const BenchClock::time_point start = BenchClock::now();
    m_screen = new ChatScreen(*m_container, groupRequest(m_room));
    auto *box = new QVBoxLayout(m_window.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new Navigator(m_screen));
    m_window->show();
    // Needs a room with at least one message, as last() has no answer for an empty list.
    paintOnceShown(m_room.messages.last().id);
    return BenchClock::now() - start;
}

BenchClock::duration RoomWindow::receive(const ChatMessage &message)
{
    // Appended before the clock starts. The stream carries the whole list, not the single new
    // message, so the copy kept here has to grow with each call.
    m_room.messages.append(message);
    const BenchClock::time_point start = BenchClock::now();
    m_chat->messages[m_room.id].add(m_room.messages);
    paintOnceShown(message.id);
    return BenchClock::now() - start;
}

BenchClock::duration RoomWindow::rereadReactions(const QList<MessageReaction> &reactions)
{
    const BenchClock::time_point start = BenchClock::now();
    m_chat->reactions[m_room.id].add(reactions);
    // What the re-read changed is drawn here, as the event loop would at the next frame.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // update() would only schedule the drawing and leave it out of the figure.
    m_window->repaint();
    return BenchClock::now() - start;
}

void RoomWindow::paintOnceShown(const QString &messageId)
{
    pumpUntil(u"message %1 to come into view"_s.arg(messageId), [&] { return inView(*m_screen, messageId); });
    m_window->repaint();
}

} // namespace velto::bench
