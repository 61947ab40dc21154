/*
 * Opens the settings screen with a tour overlay on top, steps the tour through its controller, and
 * compares the card's place and the page's scroll position with what is expected. open() makes the
 * container, the window and the overlay, so it must run before startTour() and tour(), which read
 * that container. After a step the tests let events settle before they measure, because the
 * results are read from live widgets.
 */
#include "base/task_launcher.h"
#include "providers/shell/tour_providers.h"
#include "screens/settings/settings_screen.h"
#include "screens/shell/tour_overlay.h"
#include "settings_fixture.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/text_view.h"
#include "widgets/tour/tour_card.h"
#include "widgets/tour/tour_scope.h"
#include "widgets/tour/tour_scrim.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The settings tab's guided tour over the hub of a signed-in user, laid over it as the home shell
// lays it over the tab: where its card stands and how it leaves the page.
namespace velto {
namespace {

class SettingsTourTest : public test::SettingsTest
{
protected:
    void open(QSize size)
    {
        useLocalStore(false);
        makeSettingsContainer(kUser);
        show(new SettingsScreen(container()), size);
        setTourScope(m_window.get(), container().read(tourRegistryProvider));
        m_overlay = new TourOverlay(container(), m_window.get());
        m_overlay->setGeometry(m_window->rect());
        ASSERT_TRUE(settleUntil([this] { return has(u"settings.account"_s); }));
    }

    void startTour()
    {
        // Both calls are only launched, not awaited, so settle() has to run before a caller reads
        // tour().
        TourController &controller = container().notifier(tourControllerProvider);
        launchTask(controller.replay(u"settings"_s));
        launchTask(controller.maybeStart(u"settings"_s));
        settle();
    }

    [[nodiscard]] TourState tour() const { return container().read(tourControllerProvider); }

    // The scroll pane that holds the list of the settings.
    [[nodiscard]] ScrollPane *listPane() const
    {
        // Climbs from the list through its parents to the nearest pane, and gives null when the
        // list is missing or has no pane above it.
        for (QWidget *at = find(u"settings-list"_s); at != nullptr; at = at->parentWidget()) {
            if (auto *pane = qobject_cast<ScrollPane *>(at))
                return pane;
        }
        return nullptr;
    }

    // Whether the widget stands whole inside the pane's view.
    [[nodiscard]] static bool inView(const ScrollPane &pane, const QWidget &widget)
    {
        const QRect box(widget.mapTo(pane.viewport(), QPoint()), widget.size());
        return pane.viewport()->rect().contains(box);
    }

    // Set by open(); a second open() in the same test points it at the new window's overlay.
    TourOverlay *m_overlay = nullptr;
};

TEST_F(SettingsTourTest, TheCardNeverStandsOverTheControlItPointsAt)
{
    for (const QSize size : {kWideWindow, kNarrowWindow}) {
        open(size);
        startTour();
        ASSERT_TRUE(tour().active());
        // The events settle after next() and before the condition is read again, so the loop ends
        // once the step after the last one has closed the tour.
        for (; tour().active(); container().notifier(tourControllerProvider).next(), settle()) {
            const QString step = tour().step()->id;
            const std::optional<QRectF> target = m_overlay->target();
            ASSERT_TRUE(target.has_value()) << step.toStdString();
            const QRectF card(m_overlay->card()->geometry());
            // Rectangles that only touch along an edge do not intersect, so a card flush with its
            // target passes.
            EXPECT_FALSE(card.intersects(*target)) << step.toStdString() << " at " << size.width();
            EXPECT_EQ(m_overlay->scrim()->hole(), target) << step.toStdString() << " at " << size.width();
            EXPECT_TRUE(QRectF(m_overlay->rect()).contains(card)) << step.toStdString();
        }
    }
}

TEST_F(SettingsTourTest, ASkippedTourLeavesThePageScrolledAsItFoundIt)
{
    open(kNarrowWindow);
    ScrollPane *pane = listPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(inView(*pane, *find(u"settings.account"_s))) << "the account shows at the top at first";
    const int before = pane->verticalScrollBar()->value();
    startTour();
    // Stops at the help row or at the tour's end, so a tour without that step cannot loop for
    // ever; the assertion below tells the two apart.
    while (tour().active() && tour().step()->id != u"settings.help"_s) {
        container().notifier(tourControllerProvider).next();
        settle();
    }
    ASSERT_TRUE(tour().active());
    // Without this the comparison after the skip would also pass for a page that never moved.
    ASSERT_NE(pane->verticalScrollBar()->value(), before) << "the tour scrolled down to the help row";
    tap(find(u"tour-skip"_s));
    EXPECT_FALSE(tour().active());
    EXPECT_EQ(pane->verticalScrollBar()->value(), before);
    EXPECT_TRUE(inView(*pane, *find(u"settings.account"_s))) << "\"내 계정\" is in view again";
}

} // namespace
} // namespace velto
