#include "providers/look/look_providers.h"
#include "providers/shell/shell_providers.h"
#include "support/gui/program_fixture.h"
#include "widgets/scroll/scroll_pane.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The font page of a narrow window as the program shows it: a choice redraws the whole program in
// the new font, the page included.
namespace velto {
namespace {

class FontPage : public test::ProgramTest
{
protected:
    // The font page pushed from the display settings, scrolled to its end.
    ScrollPane *openScrolledDown()
    {
        start(Backend::none);
        // Short enough for the page to scroll.
        m_app->resize(400, 600);
        container().notifier(navTabRequestProvider).request(NavTab::settings);
        settle(*m_scheduler);
        tap(u"settings-display"_s);
        tap(u"display-font-row"_s);
        EXPECT_TRUE(waitFor([&] { return has(u"font-settings-screen"_s); }));
        auto *scroll = find(u"font-settings-screen"_s)->findChild<ScrollPane *>();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        settle(*m_scheduler);
        return scroll;
    }

    // Whether the row stands whole in the page's view.
    [[nodiscard]] static bool wholeInView(const ScrollPane *scroll, const QWidget *row)
    {
        const QRect place(row->mapTo(scroll->viewport(), QPoint()), row->size());
        return scroll->viewport()->rect().contains(place);
    }
};

TEST_F(FontPage, AChoiceKeepsThePlaceAndShowsTheChosenRowWhole)
{
    ScrollPane *scroll = openScrolledDown();
    const int scrolled = scroll->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0) << "the page is taller than the window";
    for (const QString &font : {u"gaegu"_s, u"sunflower"_s, u"pretendard"_s}) {
        tap(u"font-"_s + font);
        settle(*m_scheduler);
        EXPECT_EQ(container().read(fontChoiceProvider).name(), font);
        EXPECT_GT(scroll->verticalScrollBar()->value(), scrolled / 2) << font.toStdString() << ": no jump to the top";
        EXPECT_TRUE(wholeInView(scroll, find(u"font-"_s + font))) << font.toStdString();
    }
}

TEST_F(FontPage, TheRowOfALargerFontAtTheViewsFootStaysInSight)
{
    ScrollPane *scroll = openScrolledDown();
    // From the smallest font to the largest.
    tap(u"font-pretendard"_s);
    // The largest font's row standing just inside the foot of the view.
    QWidget *row = find(u"font-gaegu"_s);
    const int rowBottom = row->mapTo(scroll->widget(), QPoint(0, row->height())).y();
    scroll->verticalScrollBar()->setValue(rowBottom - scroll->viewport()->height());
    settle(*m_scheduler);
    ASSERT_TRUE(wholeInView(scroll, row));
    const int top = row->mapTo(scroll->widget(), QPoint()).y();
    tap(u"font-gaegu"_s);
    ASSERT_GT(row->mapTo(scroll->widget(), QPoint()).y(), top) << "what stands above it grew with the font";
    EXPECT_TRUE(wholeInView(scroll, row));
}

} // namespace
} // namespace velto
