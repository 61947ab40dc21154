/*
 * Checks a line of texts that share one scale: with room they keep their full size, and in a
 * narrow line they shrink together until both fit, on one baseline and at the same line height.
 * The fixture holds a large and a small text, and the tests change the width and read sizes and
 * places back.
 */
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/fitted_line.h"
#include "widgets/text_view.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

constexpr TextLook kTitle{&AppTextTheme::titleLarge, &AppColorScheme::onSurface};
constexpr TextLook kNote{&AppTextTheme::labelMedium, &AppColorScheme::onSurface};

// A date in a large title and a count beside it, in a line as wide as the test makes it.
class FittedLineTest : public test::WidgetTest
{
protected:
    FittedLineTest()
    {
        m_line->add(m_date);
        m_line->add(m_count);
        show(m_line);
    }

    void resizeTo(int width)
    {
        m_line->resize(width, m_line->sizeHint().height());
        test::settleEvents();
    }

    [[nodiscard]] int baselineOf(const TextView *view) const
    {
        // The view's top plus its font's ascent. A title at y 0 with an ascent of 22 and a note at
        // y 10 with an ascent of 12 share the baseline 22.
        return view->y() + QFontMetrics(view->textFont()).ascent();
    }

    FittedLine *m_line = new FittedLine(10);
    TextView *m_date = new TextView(u"3월 12일 수요일"_s, kTitle);
    TextView *m_count = new TextView(u"사진 5장"_s, kNote);
};

TEST_F(FittedLineTest, WithRoomTheTextsKeepTheirSize)
{
    const int full = m_line->sizeHint().width();
    resizeTo(full + 40);
    EXPECT_EQ(m_line->scale(), 1);
    EXPECT_EQ(m_date->look(), kTitle);
    EXPECT_EQ(m_count->x(), m_date->width() + 10);
    EXPECT_EQ(baselineOf(m_date), baselineOf(m_count));
}

TEST_F(FittedLineTest, ANarrowLineShrinksBothTogetherAndCutsNeither)
{
    const int full = m_line->sizeHint().width();
    const double dateSize = m_date->textFont().pixelSize();
    const double countSize = m_count->textFont().pixelSize();
    resizeTo(full * 2 / 3);
    // A larger scale than the share of the width that is left would not fit; the lower bound below
    // keeps the texts from shrinking far more than they must.
    EXPECT_LE(m_line->scale(), 2.0 / 3);
    EXPECT_GT(m_line->scale(), 0.55);
    // Pixel sizes are whole numbers, so rounding parts the two ratios a little: 22 to 14 is 0.64
    // and 12 to 8 is 0.67, well within 0.1.
    EXPECT_NEAR(m_date->textFont().pixelSize() / dateSize, m_count->textFont().pixelSize() / countSize, 0.1);
    EXPECT_LT(m_date->textFont().pixelSize(), dateSize);
    EXPECT_LE(m_count->geometry().right(), m_line->width());
    EXPECT_EQ(m_count->width(), m_count->sizeHint().width()) << "the count is whole";
    EXPECT_EQ(baselineOf(m_date), baselineOf(m_count));
    EXPECT_EQ(m_line->height(), m_line->sizeHint().height()) << "the line keeps its height";

    resizeTo(full + 40);
    EXPECT_EQ(m_date->look(), kTitle) << "and grows back to full size";
}

TEST_F(FittedLineTest, AHiddenTextTakesNoRoom)
{
    const int withCount = m_line->sizeHint().width();
    m_count->hide();
    test::settleEvents();
    // Equal to the date alone, so the gap of 10 goes along with the hidden text.
    EXPECT_EQ(m_line->sizeHint().width(), m_date->sizeHint().width());
    EXPECT_LT(m_line->sizeHint().width(), withCount);
}

} // namespace
} // namespace velto
