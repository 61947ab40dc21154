/*
 * Puts the calendar tab on fakes that a test can fill and steer: a friend service with relations
 * and entries, a chat service and a text sharer. The constructor builds the container; a test may
 * then fill the fakes, open the screen and drive free-day mode through the button or the
 * providers. What comes out is read back from visible widgets by name or from the month grid's
 * data. The reader that goes through m_screen needs open() to have run first.
 */
#pragma once

#include "calendar_tab_fixture.h"
#include "models/day_photo.h"
#include "models/local_time.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "screens/calendar/friends/free_day_button.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/friend_records.h"
#include "support/recording_sharers.h"
#include "widgets/frame/navigator.h"
#include "widgets/text_view.h"

#include <QAbstractButton>

namespace velto::test {

// The days of March 2025 that befriendThree leaves open to the user.
inline const QDate kAllDayFree(2025, 3, 14);
inline const QDate kAfternoonFree(2025, 3, 20);
inline const QDate kEveningOnly(2025, 3, 25);
inline const QDate kPastFree(2025, 3, 5);

[[nodiscard]] inline Event busy(const QString &id, const QDate &day, int fromMinute, int toMinute)
{
    return Event{
        .id = id, .title = id, .startAt = localDateTime(day, fromMinute), .endAt = localDateTime(day, toMinute)};
}

// Start and end are both the start of the day, so it is the allDay flag and not the length that
// makes the entry take the whole day.
[[nodiscard]] inline Event allDay(const QString &id, const QDate &day)
{
    const QDateTime start = dayStart(day);
    return Event{.id = id, .title = id, .startAt = start, .endAt = start, .allDay = true};
}

// The calendar tab over a stand-in friend service, chat service and text sharer, for free-day mode.
class CalendarFreeDayTest : public CalendarTabTest
{
protected:
    CalendarFreeDayTest()
    {
        // The friend service is looked up through a callback, so a test may still swap m_service,
        // even for nullptr, between construction and open(). The chat service and the sharer are
        // handed over as the pointers they are here; assigning m_chat or m_sharer later would not
        // reach the container.
        makeContainer(
            {state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
             state::overrideWith(friendServiceProvider,
                                 [this](state::Ref &) -> std::shared_ptr<FriendService> { return m_service; }),
             state::overrideValue(friendColorPrefsProvider, nullptr),
             state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(m_chat)),
             state::overrideValue(textSharerProvider, std::shared_ptr<TextSharer>(m_sharer))});
    }

    // The user is busy all day on every day of March but four; of those, the friends leave the
    // 14th wholly free, the 20th free from 14:00 to 20:00, and the 25th only from 22:00.
    void befriendThree()
    {
        m_service->relations = {m_ben, m_cara, m_dan};
        // On the 20th Ben leaves 10:00 onwards, Cara takes 13:00 to 14:00 and Dan 20:00 to
        // midnight. That leaves 600 to 780 and 840 to 1200 minutes, and the longer gap of six
        // hours is the one the card names.
        m_service->events.insert(m_ben.otherId, {busy(QStringLiteral("ben-20"), kAfternoonFree, 0, 600)});
        m_service->events.insert(m_cara.otherId, {busy(QStringLiteral("cara-20"), kAfternoonFree, 780, 840)});
        m_service->events.insert(m_dan.otherId, {busy(QStringLiteral("dan-20"), kAfternoonFree, 1200, 1440),
                                                 busy(QStringLiteral("dan-25"), kEveningOnly, 0, 1320)});
        QList<Event> own;
        for (QDate day(2025, 3, 1); day.month() == 3; day = day.addDays(1)) {
            if (day != kAllDayFree && day != kAfternoonFree && day != kEveningOnly && day != kPastFree)
                own.append(allDay(QStringLiteral("own-") + dayKey(day), day));
        }
        store(own);
    }

    void open(QSize size = kWideWindow, const AppTheme &theme = lightTheme(AppFont::pretendard))
    {
        m_screen = new CalendarScreen(*m_container);
        show(m_screen, size, theme);
    }

    void pressFreeDayButton() { tap(m_window->findChild<FreeDayButton *>(QStringLiteral("picker-free-day"))); }

    void pickAll()
    {
        // Each call flips one friend's pick, so this expects that nobody is picked yet; a friend
        // toggled before would drop out.
        for (const Friendship &relation : {m_ben, m_cara, m_dan})
            m_container->notifier(freeDayPickProvider).toggle(relation.otherId);
        settle();
    }

    void select(const QDate &day)
    {
        m_container->notifier(selectedDayProvider).select(day);
        settle();
    }

    [[nodiscard]] bool modeOn() { return m_container->read(freeDayModeProvider); }

    // Gives nullptr both for a missing widget and for one hidden itself or through a parent inside
    // the window, so a test can compare with nullptr for either.
    [[nodiscard]] QWidget *shown(const QString &key) const
    {
        QWidget *found = m_window->findChild<QWidget *>(key);
        return found != nullptr && found->isVisibleTo(m_window.get()) ? found : nullptr;
    }

    // A missing or hidden text reads as an empty string, just like an empty one.
    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *text = m_window->findChild<TextView *>(key);
        return text != nullptr && text->isVisibleTo(m_window.get()) ? text->text() : QString();
    }

    [[nodiscard]] QString buttonText(const QString &key) const
    {
        const auto *button = qobject_cast<QAbstractButton *>(shown(key));
        return button != nullptr ? button->text() : QString();
    }

    [[nodiscard]] QSet<QString> paintedFree() const { return m_screen->grid()->gridData().freeDays; }

    Friendship m_ben = namedRelation(QStringLiteral("ben"), QStringLiteral("벤"));
    Friendship m_cara = namedRelation(QStringLiteral("cara"), QStringLiteral("카라"));
    Friendship m_dan = namedRelation(QStringLiteral("dan"), QStringLiteral("단"));
    std::shared_ptr<FakeFriendService> m_service = std::make_shared<FakeFriendService>();
    std::shared_ptr<FakeChatService> m_chat = std::make_shared<FakeChatService>();
    std::shared_ptr<RecordingTextSharer> m_sharer = std::make_shared<RecordingTextSharer>();
    CalendarScreen *m_screen = nullptr;
};

} // namespace velto::test
