/*
 * Opens the sign-up page at a size too short for its form, moves the form's scroll bar and checks
 * which edge lines are visible. The fixture's open() themes, sizes and shows the page and lets its
 * events settle, so that the scroll range is in place before a test uses it. One test steps
 * through fixed positions; the other repeats a single position for each look and returns the
 * picture to be saved.
 */
#include "screens/auth/sign_up_screen.h"
#include "state/container.h"
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/gui/render_look.h"
#include "support/settle.h"
#include "support/temp_app_data.h"
#include "theme/theme_scope.h"
#include "widgets/scroll/scroll_pane.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The sign-up form in a window too short for it: where the form runs on under the back bar or
// the footer, a line marks that edge, so that the heading scrolled half away reads as passing under
// the bar instead of being cut off.
namespace velto {
namespace {

class AuthFormEdges : public ::testing::Test
{
protected:
    std::unique_ptr<SignUpScreen> open(const AppTheme &theme, QSize size)
    {
        auto page = std::make_unique<SignUpScreen>(m_container);
        setTheme(page.get(), theme);
        page->resize(size);
        page->show();
        test::settleEvents();
        return page;
    }

    [[nodiscard]] static QScrollBar *bar(const QWidget *page)
    {
        // The result of the search is used directly, so the page must contain a ScrollPane.
        return page->findChild<ScrollPane *>()->verticalScrollBar();
    }
    // A line that does not exist counts as not shown. isVisibleTo() looks at the line and its
    // parents up to the page, so the state of the page's own window does not matter.
    [[nodiscard]] static bool shows(const QWidget *page, const QString &key)
    {
        const QWidget *edge = test::findByKey(page, key);
        return edge != nullptr && edge->isVisibleTo(page);
    }

    // Members are destroyed in reverse order, so the container goes while the temporary data is
    // still in place.
    test::TempAppData m_data;
    test::ReducedMotion m_reducedMotion;
    state::Container m_container;
};

TEST_F(AuthFormEdges, ALineMarksEachEdgeTheFormRunsOnPast)
{
    const std::unique_ptr<SignUpScreen> page =
        open(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang), {400, 560});
    QScrollBar *scroll = bar(page.get());
    // With a maximum of 0 the first and last cases would be the same position with opposite
    // expectations.
    ASSERT_GT(scroll->maximum(), 0) << "the form is longer than the window";
    const QWidget *form = page->findChild<ScrollPane *>();
    // Taken before any scrolling, as the position that each case below has to keep.
    const int formTop = form->mapTo(page.get(), QPoint()).y();

    struct Case {
        const char *where;
        int value;
        bool top;
        bool bottom;
    };
    // At 0 nothing lies above the view, so only the bottom line shows; at the maximum nothing lies
    // below it, so only the top one does. The middle case shows both, which needs a maximum above
    // 40.
    const Case cases[] = {
        {"at the top", 0, false, true},
        {"with the heading half under the back bar", 40, true, true},
        {"at the end", scroll->maximum(), true, false},
    };
    for (const Case &c : cases) {
        scroll->setValue(c.value);
        test::settleEvents();
        EXPECT_EQ(shows(page.get(), u"auth-top-edge"_s), c.top) << c.where;
        EXPECT_EQ(shows(page.get(), u"auth-bottom-edge"_s), c.bottom) << c.where;
        EXPECT_EQ(form->mapTo(page.get(), QPoint()).y(), formTop) << c.where << ": the form never moves for a line";
    }
}

TEST_F(AuthFormEdges, RendersOfTheHeadingHalfUnderTheBackBar)
{
    test::saveRenders(u"auth-sign-up-scrolled"_s, [&](const test::RenderLook &look) {
        const std::unique_ptr<SignUpScreen> page = open(look.theme(), look.size);
        // A scroll bar limits the value to its range, so a look in which the whole form fits would
        // stay at 0 and fail the check below.
        bar(page.get())->setValue(40);
        test::settleEvents();
        EXPECT_TRUE(shows(page.get(), u"auth-top-edge"_s));
        return page->grab().toImage();
    });
}

} // namespace
} // namespace velto
