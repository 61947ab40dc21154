/*
 * Fills the review with eight events in a narrow and a wide window, then changes the ticks twice:
 * by tapping the last card and by selecting all. The card pointers and the scroll position noted
 * beforehand are compared after both steps, the focus after the tap.
 */
#include "capture_screen_fixture.h"
#include "screens/capture/capture_result_card.h"
#include "widgets/scroll/scroll_pane.h"

#include <QApplication>
#include <QJsonArray>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The review's cards follow the items by candidate: what a tick changes is brought up to date in
// place, in the narrow and the wide layout alike.
namespace velto {
namespace {

class CaptureCards : public test::CaptureScreenTest, public ::testing::WithParamInterface<QSize>
{
protected:
    [[nodiscard]] QString cardKey(int index) const { return u"candidate-"_s + vm().items[index].candidate.id; }
    [[nodiscard]] QList<QWidget *> cards() const
    {
        // Goes by the order of the view model's items, so a card's index here is also its item's
        // index.
        QList<QWidget *> shown;
        for (int i = 0; i < vm().items.size(); ++i)
            shown.append(find(cardKey(i)));
        return shown;
    }
};

TEST_P(CaptureCards, TicksKeepEveryCardTheFocusAndTheListsPlace)
{
    consent();
    open(GetParam());
    QJsonArray events;
    for (int day = 1; day <= 8; ++day)
        events.append(QJsonObject{{u"title"_s, u"회의 %1"_s.arg(day)}, {u"date"_s, u"2025-6-%1"_s.arg(day)}});
    review(events);
    auto *list = find<ScrollPane>(u"capture-review-list"_s);
    ASSERT_NE(list, nullptr);
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list is long enough to scroll";
    const QList<QWidget *> before = cards();
    QWidget *last = before.last();
    // The focus is set before scrolling down and the place is read after settling, so scrolling
    // caused by the focus is not blamed on the tap.
    last->setFocus(Qt::TabFocusReason);
    bar->setValue(bar->maximum());
    settle();
    const int place = bar->value();
    const bool wasTicked = vm().items.last().selected;

    m_pointer.tap(last);
    settle();
    // Without a real change of the tick, the checks below would pass with nothing having happened.
    ASSERT_NE(vm().items.last().selected, wasTicked);
    EXPECT_EQ(cards(), before) << "no card made anew";
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_EQ(bar->value(), place);

    tap(u"capture-select-all"_s);
    EXPECT_EQ(cards(), before);
    EXPECT_EQ(bar->value(), place);
    ASSERT_EQ(vm().selectedCount(), int(vm().items.size()));
    // Unchanged pointers do not show that the cards were brought up to date, so each card's item
    // is compared as well.
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(static_cast<CaptureResultCard *>(before[i])->item(), vm().items[i])
            << "card " << i << " shows its item";
}

// The narrow and the wide window.
INSTANTIATE_TEST_SUITE_P(Layouts, CaptureCards, ::testing::Values(QSize(400, 800), QSize(1280, 720)));

} // namespace
} // namespace velto
