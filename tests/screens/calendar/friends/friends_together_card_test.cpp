/*
 * Checks the card that lists the shown friends' entries for one day, the order of those entries,
 * and the sheet that introduces the feature. Sorting is tested as a plain function. The card tests
 * build a state, show the card on a page and compare the texts and keys found in the window; a
 * failed state must also offer a retry. The intro sheet is awaited in a small coroutine that sets
 * a flag once the sheet has closed.
 */
#include "screens/calendar/friends/friend_intro_sheet.h"
#include "screens/calendar/friends/friends_together_card.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/test_values.h"
#include "widgets/buttons/text_button.h"
#include "widgets/frame/page.h"
#include "widgets/marks/progress_ring.h"
#include "widgets/text_view.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::relation;

// The title doubles as the event's id, so titles within one test have to differ. The length stays
// at 60 minutes even for an all-day entry.
[[nodiscard]] TogetherItem item(const QString &friendId, const QString &title, const QDateTime &start, bool allDay,
                                EventVisibility visibility = EventVisibility::everyone)
{
    Event event = test::sharedEntry(title, start, 60, visibility);
    event.id = title;
    event.allDay = allDay;
    return {relation(friendId), event};
}

TEST(SortedTogether, AllDayFirstThenByStartAcrossFriends)
{
    // The two all-day entries start at the same midnight and keep the order they were given in,
    // cara's before ben's. Then 12:00 comes before 19:00, although they were given the other way
    // round.
    const QList<TogetherItem> sorted = sortedTogether({
        item(u"ben"_s, u"저녁"_s, at(2026, 3, 7, 19), false),
        item(u"cara"_s, u"여행"_s, at(2026, 3, 7), true),
        item(u"cara"_s, u"점심"_s, at(2026, 3, 7, 12), false),
        item(u"ben"_s, u"휴가"_s, at(2026, 3, 7), true),
    });
    QStringList titles;
    for (const TogetherItem &shown : sorted)
        titles.append(shown.event.title);
    EXPECT_EQ(titles, (QStringList{u"여행"_s, u"휴가"_s, u"점심"_s, u"저녁"_s}));
}

class TogetherCardTest : public test::ScreenTest
{
protected:
    FriendsTogetherCard *showCard(const FriendsTogetherCard::State &state)
    {
        makeContainer({});
        auto *page = new Page;
        auto *box = new QVBoxLayout(page->body());
        auto *card = new FriendsTogetherCard(state);
        box->addWidget(card);
        box->addStretch(1);
        show(page);
        return card;
    }

    // Collects from the whole window, so a text anywhere on the page counts, not just one on the
    // card.
    [[nodiscard]] QStringList texts() const
    {
        QStringList shown;
        for (const TextView *view : m_window->findChildren<TextView *>())
            shown.append(view->text());
        return shown;
    }
};

TEST_F(TogetherCardTest, ABusyOnlyEntryShowsTheHatchedBarAndBusyButNeverItsTitle)
{
    // One hidden and one open entry of the same friend: the card has to decide by the entry's
    // visibility, not by the friend.
    showCard({.shownFriends = {relation(u"ben"_s)},
              .items = {item(u"ben"_s, u"병원"_s, at(2026, 3, 7, 15), false, EventVisibility::busyOnly),
                        item(u"ben"_s, u"점심"_s, at(2026, 3, 7, 12), false)}});
    EXPECT_TRUE(has(u"busy-bar"_s));
    EXPECT_TRUE(texts().contains(u"바쁨"_s));
    EXPECT_FALSE(texts().contains(u"병원"_s));
    EXPECT_TRUE(texts().contains(u"점심"_s));
    EXPECT_TRUE(texts().contains(u"오후 3:00"_s)) << "the busy entry keeps its time";
}

TEST_F(TogetherCardTest, TheMessagesForFailureLoadingAndAnEmptyDay)
{
    struct Case {
        FriendsTogetherCard::State state;
        QString key;
    };
    // The failed state also holds an entry, to show that the error replaces rows that are already
    // there. The last state is the default one: no entries, not loading, not failed.
    const Case cases[] = {
        {{.items = {item(u"ben"_s, u"점심"_s, at(2026, 3, 7, 12), false)}, .failed = true}, u"together-error"_s},
        {{.loading = true}, u"together-loading"_s},
        {{}, u"together-empty"_s},
    };
    for (const Case &c : cases) {
        auto *card = showCard(c.state);
        EXPECT_TRUE(has(c.key)) << c.key.toStdString();
        int retries = 0;
        QObject::connect(card, &FriendsTogetherCard::retryRequested, card, [&] { ++retries; });
        if (c.state.failed) {
            // Searched inside the error piece, so a text button elsewhere in the window cannot be
            // tapped by mistake.
            auto *retry = find(c.key)->findChild<TextButton *>();
            ASSERT_NE(retry, nullptr);
            EXPECT_EQ(retry->text(), u"다시 시도"_s);
            m_pointer.tap(retry);
            settle();
            EXPECT_EQ(retries, 1);
            EXPECT_FALSE(texts().contains(u"점심"_s)) << "the failure wins over older rows";
        }
    }
}

TEST_F(TogetherCardTest, TheIntroSheetClosesWithItsButton)
{
    makeContainer({});
    auto *page = show(new Page);
    bool closed = false;
    // Page and flag are parameters, because the lambda object is gone once this statement ends
    // while the coroutine still waits. The flag is a reference to a local that outlives the sheet.
    [](QWidget *context, bool &done) -> QCoro::Task<> {
        co_await showFriendIntroSheet(context);
        done = true;
    }(page, closed);
    settle();
    EXPECT_TRUE(has(u"friend-intro"_s));
    const QList<ProgressRing *> rings = m_window->findChildren<ProgressRing *>();
    ASSERT_EQ(rings.size(), 2) << "the first and the third example day";
    for (const ProgressRing *ring : rings)
        EXPECT_EQ(ring->geometry(), QRect(9, 9, 38, 38)) << "centred round the day's number";
    tap(u"friend-intro-ok"_s);
    // The flag is set after the co_await, so it proves that the sheet's task ended and not merely
    // that the button was hit.
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace velto
