#include "calendar_tab_fixture.h"
#include "models/day_photo.h"
#include "providers/chat/chat_state_providers.h"
#include "providers/friends/free_day_providers.h"
#include "providers/friends/friend_color_providers.h"
#include "providers/friends/friend_providers.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "screens/calendar/friends/free_day_button.h"
#include "screens/calendar/month/free_day_cell.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/chat_fakes.h"
#include "support/fake_friend_service.h"
#include "support/friend_records.h"
#include "support/recording_text_sharer.h"
#include "widgets/frame/navigator.h"
#include "widgets/text_view.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The calendar tab in free-day mode with three friends whose days a stand-in friend service gives.
namespace velto {
namespace {

const QDate kToday = test::kCalendarToday;
const QDate kAllDayFree(2025, 3, 14);
const QDate kAfternoonFree(2025, 3, 20);
const QDate kEveningOnly(2025, 3, 25);
const QDate kPastFree(2025, 3, 5);

[[nodiscard]] Friendship named(const QString &id, const QString &nickname)
{
    Friendship relation = test::relation(id);
    relation.nickname = nickname;
    return relation;
}

[[nodiscard]] Event busy(const QString &id, const QDate &day, int fromMinute, int toMinute)
{
    const QDateTime midnight(day, QTime(0, 0));
    return Event{.id = id,
                 .title = id,
                 .startAt = midnight.addSecs(fromMinute * 60LL),
                 .endAt = midnight.addSecs(toMinute * 60LL)};
}

[[nodiscard]] Event allDay(const QString &id, const QDate &day)
{
    const QDateTime midnight(day, QTime(0, 0));
    return Event{.id = id, .title = id, .startAt = midnight, .endAt = midnight, .allDay = true};
}

class CalendarFreeDayModeTest : public test::CalendarTabTest
{
protected:
    CalendarFreeDayModeTest()
    {
        m_container = std::make_unique<state::Container>(
            std::vector<state::Override>{
                state::overrideValue(photoPickerProvider, std::shared_ptr<PhotoPicker>(m_picker)),
                state::overrideWith(friendServiceProvider,
                                    [this](state::Ref &) -> std::shared_ptr<FriendService> { return m_service; }),
                state::overrideValue(friendColorPrefsProvider, nullptr),
                state::overrideValue(chatServiceProvider, std::shared_ptr<ChatService>(m_chat)),
                state::overrideValue(textSharerProvider, std::shared_ptr<TextSharer>(m_sharer))},
            m_scheduler);
    }

    // The user is busy all day on every day of March but four; of those, the friends leave the
    // 14th wholly free, the 20th free from 14:00 to 20:00, and the 25th only from 22:00.
    void befriendThree()
    {
        m_service->relations = {m_ben, m_cara, m_dan};
        m_service->events.insert(m_ben.otherId, {busy(u"ben-20"_s, kAfternoonFree, 0, 600)});
        m_service->events.insert(m_cara.otherId, {busy(u"cara-20"_s, kAfternoonFree, 780, 840)});
        m_service->events.insert(
            m_dan.otherId, {busy(u"dan-20"_s, kAfternoonFree, 1200, 1440), busy(u"dan-25"_s, kEveningOnly, 0, 1320)});
        QList<Event> own;
        for (QDate day(2025, 3, 1); day.month() == 3; day = day.addDays(1)) {
            if (day != kAllDayFree && day != kAfternoonFree && day != kEveningOnly && day != kPastFree)
                own.append(allDay(u"own-"_s + dayKey(day), day));
        }
        store(own);
    }

    void open(QSize size = {1280, 720})
    {
        m_screen = new CalendarScreen(*m_container);
        showInWindow(new Navigator(m_screen), size, AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
    }

    void pressFreeDayButton() { tap(m_window.findChild<FreeDayButton *>(u"calendar.freeDay"_s)); }

    void pickAll()
    {
        for (const Friendship &relation : {m_ben, m_cara, m_dan})
            m_container->notifier(freeDayPickProvider).toggle(relation.otherId);
        settle();
    }

    void select(const QDate &day)
    {
        m_container->notifier(selectedDayProvider).select(QDateTime(day, QTime(0, 0)));
        settle();
    }

    [[nodiscard]] bool modeOn() { return m_container->read(freeDayModeProvider); }

    [[nodiscard]] QWidget *shown(const QString &key) const
    {
        QWidget *found = m_window.findChild<QWidget *>(key);
        return found != nullptr && found->isVisibleTo(&m_window) ? found : nullptr;
    }

    [[nodiscard]] QString textOf(const QString &key) const
    {
        const auto *text = m_window.findChild<TextView *>(key);
        return text != nullptr && text->isVisibleTo(&m_window) ? text->text() : QString();
    }

    [[nodiscard]] QString buttonText(const QString &key) const
    {
        const auto *button = qobject_cast<QAbstractButton *>(shown(key));
        return button != nullptr ? button->text() : QString();
    }

    [[nodiscard]] QSet<QString> paintedFree() const { return m_screen->grid()->gridData().freeDays; }

    Friendship m_ben = named(u"ben"_s, u"벤"_s);
    Friendship m_cara = named(u"cara"_s, u"카라"_s);
    Friendship m_dan = named(u"dan"_s, u"단"_s);
    std::shared_ptr<test::FakeFriendService> m_service = std::make_shared<test::FakeFriendService>();
    std::shared_ptr<test::FakeChatService> m_chat = std::make_shared<test::FakeChatService>();
    std::shared_ptr<test::RecordingTextSharer> m_sharer = std::make_shared<test::RecordingTextSharer>();
    CalendarScreen *m_screen = nullptr;
};

TEST_F(CalendarFreeDayModeTest, WithoutAFriendServiceThereIsNoFreeDayButtonOrHint)
{
    m_service = nullptr;
    open();

    EXPECT_EQ(shown(u"calendar.freeDay"_s), nullptr);
    EXPECT_EQ(shown(u"free-pick-hint"_s), nullptr);
    EXPECT_FALSE(m_screen->grid()->gridData().freeMode);
}

TEST_F(CalendarFreeDayModeTest, TheButtonAsksForAFriendFirstWhenThereIsNone)
{
    open();
    ASSERT_NE(shown(u"calendar.freeDay"_s), nullptr);
    pressFreeDayButton();

    EXPECT_FALSE(modeOn());
    EXPECT_EQ(messageText(), u"친구를 먼저 추가해 주세요"_s);
}

TEST_F(CalendarFreeDayModeTest, TheButtonSwitchesTheModeOnAndOffWithAHintUntilSomebodyIsPicked)
{
    befriendThree();
    open();
    pressFreeDayButton();

    ASSERT_TRUE(modeOn());
    EXPECT_TRUE(m_window.findChild<FreeDayButton *>(u"calendar.freeDay"_s)->isActive());
    EXPECT_EQ(textOf(u"free-pick-hint"_s), u"함께 비는 날을 볼 친구를 골라 주세요 · 0명 선택"_s);
    EXPECT_NE(shown(u"free-nobody"_s), nullptr);
    EXPECT_TRUE(m_screen->grid()->gridData().freeMode);
    EXPECT_TRUE(paintedFree().isEmpty()) << "nobody picked paints nothing";

    m_container->notifier(freeDayPickProvider).toggle(m_ben.otherId);
    settle();
    EXPECT_EQ(textOf(u"free-pick-hint"_s), u"함께 비는 날을 볼 친구를 골라 주세요 · 1명 선택"_s);
    EXPECT_EQ(shown(u"free-nobody"_s), nullptr);

    pressFreeDayButton();
    EXPECT_FALSE(modeOn());
    EXPECT_EQ(shown(u"free-pick-hint"_s), nullptr);
    EXPECT_EQ(shown(u"free-day-card"_s), nullptr);
    EXPECT_EQ(shown(u"not-free-card"_s), nullptr);
    EXPECT_FALSE(m_screen->grid()->gridData().freeMode);
}

TEST_F(CalendarFreeDayModeTest, ThreeFriendsPaintTheCommonFreeDaysFromTodayOn)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();

    EXPECT_EQ(paintedFree(), (QSet<QString>{dayKey(kAllDayFree), dayKey(kAfternoonFree)}));
    for (const QDate &day : {kAllDayFree, kAfternoonFree, kEveningOnly, kPastFree}) {
        const auto *cell = m_window.findChild<FreeDayCell *>(u"free-cell-"_s + dayKey(day));
        ASSERT_NE(cell, nullptr) << dayKey(day).toStdString();
        const FreeCellLook look = day == kPastFree      ? FreeCellLook::past
                                  : day == kEveningOnly ? FreeCellLook::plain
                                                        : FreeCellLook::free;
        EXPECT_EQ(cell->look(), look) << dayKey(day).toStdString();
    }
}

TEST_F(CalendarFreeDayModeTest, AFreeDayCardNamesEverybodyAndTheLongestCommonGap)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();

    struct Case {
        QDate day;
        QString range;
    };
    for (const Case &c : {Case{kAfternoonFree, u"오후 2시부터 오후 8시까지 겹치는 일정이 없어요"_s},
                          Case{kAllDayFree, u"하루 종일 겹치는 일정이 없어요"_s}}) {
        select(c.day);
        EXPECT_EQ(textOf(u"free-day-title"_s), u"나·벤·카라·단 모두 비어 있어요"_s);
        EXPECT_EQ(textOf(u"free-day-range"_s), c.range);
    }

    select(kAfternoonFree);
    tap(shown(u"free-share"_s));
    EXPECT_EQ(m_sharer->shared, QStringList{u"3월 20일(목) 오후 2시~오후 8시 다 같이 비어요! - 벨토"_s});
    EXPECT_EQ(messageText(), QString());

    m_sharer->refuse = true;
    tap(shown(u"free-share"_s));
    EXPECT_EQ(messageText(), u"공유하지 못했어요. 다시 시도해 주세요"_s);
}

TEST_F(CalendarFreeDayModeTest, ABusyOrPastDayLeadsToTheCommonFreeDayOfItsMonth)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();

    select(kEveningOnly);
    EXPECT_EQ(textOf(u"not-free-title"_s), u"이날은 누군가 일정이 있어요"_s);
    EXPECT_EQ(buttonText(u"go-next-free"_s), u"3월 14일 금로 가기"_s) << "none after the 25th: the earliest";

    select(kPastFree);
    EXPECT_EQ(textOf(u"not-free-title"_s), u"지난 날이에요"_s);
    EXPECT_EQ(buttonText(u"go-next-free"_s), u"3월 14일 금로 가기"_s);

    select(kAllDayFree.addDays(1));
    tap(shown(u"go-next-free"_s));
    EXPECT_EQ(m_container->read(selectedDayProvider).date(), kAfternoonFree);
    EXPECT_EQ(m_screen->focusedDay(), kAfternoonFree);
    EXPECT_NE(shown(u"free-day-card"_s), nullptr);
}

TEST_F(CalendarFreeDayModeTest, AMonthWithoutACommonFreeDayLeadsToTheNextMonth)
{
    befriendThree();
    store({allDay(u"own-14"_s, kAllDayFree), allDay(u"own-20"_s, kAfternoonFree)});
    open();
    pressFreeDayButton();
    pickAll();
    select(kEveningOnly);

    EXPECT_EQ(textOf(u"not-free-title"_s), u"이번 달에는 다 같이 비는 날이 없어요"_s);
    tap(shown(u"go-next-month"_s));

    const QDate april(2025, 4, 1);
    EXPECT_EQ(m_container->read(selectedDayProvider).date(), april);
    EXPECT_EQ(m_screen->focusedDay(), april);
    ASSERT_TRUE(settleUntil([this] { return paintedFree().size() == 30; })) << "April holds nobody's entries";
    EXPECT_TRUE(m_service->eventQuestions.contains(test::EventsQuestion{m_dan.otherId, april, QDate(2025, 4, 30)}));
    EXPECT_NE(shown(u"free-day-card"_s), nullptr);
}

TEST_F(CalendarFreeDayModeTest, TheDayPanelWaitsForTheFriendsMonth)
{
    befriendThree();
    open();
    pressFreeDayButton();
    m_service->hold.emplace();
    pickAll();

    EXPECT_NE(shown(u"free-loading"_s), nullptr);
    EXPECT_TRUE(paintedFree().isEmpty());

    m_service->hold->resolve(true);
    ASSERT_TRUE(settleUntil([this] { return shown(u"free-loading"_s) == nullptr; }));
    EXPECT_EQ(paintedFree().size(), 2);
}

TEST_F(CalendarFreeDayModeTest, APlanSentFromAFreeDayIsToldAfterTheMessageOnScreen)
{
    befriendThree();
    open();
    pressFreeDayButton();
    pickAll();
    select(kAfternoonFree);
    m_messages->show(u"앞선 알림"_s);

    tap(shown(u"free-book"_s));
    tap(shown(u"plan-send"_s));
    ASSERT_TRUE(settleUntil([this] { return m_chat->sentPlans.size() == 3; }));
    settle();

    EXPECT_EQ(messageText(), u"앞선 알림"_s) << "the plan's message does not push it away";
    ASSERT_EQ(m_messages->waitingCount(), 1);
    m_scheduler->advance(MessageBar::defaultDuration + 1s);
    settle();
    EXPECT_EQ(messageText(), u"약속을 3곳에 보냈어요"_s);
}

TEST_F(CalendarFreeDayModeTest, TheModeGoesOffWithTheLastFriend)
{
    m_service->relations = {m_ben};
    open();
    pressFreeDayButton();
    ASSERT_TRUE(modeOn());

    m_service->relations.clear();
    m_container->invalidate(friendshipsProvider);
    ASSERT_TRUE(settleUntil([this] { return !modeOn(); }));
    EXPECT_EQ(shown(u"free-pick-hint"_s), nullptr);
    EXPECT_EQ(shown(u"free-nobody"_s), nullptr);
}

} // namespace
} // namespace velto
