/*
 * Checks how TextView breaks, cuts and measures text. linesAt() answers for whatever width is
 * asked, while isCut() and the tooltip depend on the view's present size, so tests resize the view
 * before relying on them. Line widths are compared with metrics of the view's own textFont(), and
 * the sizes and lines expected under another theme are taken from a second view, so the tests hold
 * no measurements of a particular font.
 */
#include "theme/theme_scope.h"
#include "widget_fixture.h"
#include "widgets/text_view.h"

#include <QFontMetricsF>
#include <QtMath>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The look holds pointers to members instead of a font and a colour, so one look can draw
// differently under each theme.
constexpr TextLook kLook{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface};
const QString kAddress = u"https://calendar.example.com/shared/plans/2025/03/12/morning"_s;

using TextViewTest = test::WidgetTest;

TEST_F(TextViewTest, TheLastLineAllowedEndsInAnEllipsisWheneverTextIsLeftOut)
{
    struct Case {
        const char *what;
        QString text;
        int maxLines;
        QStringList lines;
    };
    // The ellipsis stands for text left out, so it joins the last line even where that line has
    // room to spare. A newline at the very end leaves nothing out and gets none.
    const Case cases[] = {
        {"lines after the last allowed", u"하나\n둘\n셋\n넷\n다섯"_s, 3, {u"하나"_s, u"둘"_s, u"셋…"_s}},
        {"as many lines as allowed", u"하나\n둘\n셋"_s, 3, {u"하나"_s, u"둘"_s, u"셋"_s}},
        {"an empty line at the end", u"하나\n둘\n셋\n"_s, 3, {u"하나"_s, u"둘"_s, u"셋"_s}},
        {"one line of two", u"하나\n둘"_s, 1, {u"하나…"_s}},
        {"spaces it starts with", u"  수락을 기다리는 중"_s, 1, {u"  수락을 기다리는 중"_s}},
    };
    for (const Case &c : cases) {
        auto *view = show(new TextView(c.text, kLook));
        // One line goes through setElided() and more through setMaximumLines(), so the table
        // covers both ways of cutting.
        if (c.maxLines == 1)
            view->setElided(true);
        else
            view->setMaximumLines(c.maxLines);
        EXPECT_EQ(view->linesAt(400), c.lines) << c.what;
    }
}

TEST_F(TextViewTest, ATextTooLongForItsLinesIsCutInsideItsLastLine)
{
    auto *view = show(
        new TextView(u"아침에 한강을 따라 걷고 돌아오는 길에 빵집에 들러 식빵과 우유를 샀다. "_s.repeated(6), kLook));
    view->setMaximumLines(2);
    const QStringList lines = view->linesAt(160);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(u'…')) << lines.last().toStdString();
    const QFontMetricsF metrics(view->textFont());
    // The last line is measured with its ellipsis, which has to fit in the width too.
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 160) << line.toStdString();
}

TEST_F(TextViewTest, AWordTooLongForALineBreaksInsideIt)
{
    auto *view = show(new TextView(kAddress, kLook));
    view->setWrapped(true);
    const QStringList lines = view->linesAt(120);
    EXPECT_GT(lines.size(), 1);
    // The address has no spaces that a line break could swallow, so the joined lines must give
    // back every character.
    EXPECT_EQ(lines.join(QString()), kAddress) << "nothing left out";
    const QFontMetricsF metrics(view->textFont());
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 120) << line.toStdString();
    // The view first gets the height its text needs at 120 px; in a lower one, lines could be
    // missing.
    view->resize(120, view->heightForWidth(120));
    EXPECT_FALSE(view->isCut());
}

TEST_F(TextViewTest, ACutTextAsksForNoWidthAndShowsItsWholeTextAsItsTooltip)
{
    const auto make = [this](const QString &text, bool wrapped) {
        auto *view = show(new TextView(text, kLook));
        if (wrapped)
            view->setMaximumLines(2);
        else
            view->setElided(true);
        return view;
    };
    for (const bool wrapped : {false, true}) {
        TextView *shortText = make(u"요가"_s, wrapped);
        TextView *longText = make(kAddress.repeated(3), wrapped);
        // Equal minimums for a short and a very long text mean that the text does not force a
        // layout wider, while sizeHint() still tells its full width.
        EXPECT_EQ(longText->minimumSizeHint().width(), shortText->minimumSizeHint().width()) << wrapped;
        EXPECT_GT(longText->sizeHint().width(), shortText->sizeHint().width()) << "its natural width " << wrapped;

        longText->resize(150, longText->heightForWidth(150));
        EXPECT_TRUE(longText->isCut()) << wrapped;
        EXPECT_EQ(longText->toolTip(), kAddress.repeated(3)) << wrapped;
        // No resize follows: the new text by itself has to clear the cut state and the tooltip.
        longText->setText(u"요가"_s);
        EXPECT_FALSE(longText->isCut()) << wrapped;
        EXPECT_TRUE(longText->toolTip().isEmpty()) << wrapped << ": nothing cut, nothing to show";
        shortText->resize(150, shortText->heightForWidth(150));
        EXPECT_TRUE(shortText->toolTip().isEmpty()) << wrapped;
    }
}

TEST_F(TextViewTest, AnElidedLineIsWholeInItsOwnWidthAndCutToAnyNarrowerOne)
{
    const QString text = u"함께 비는 날 보기"_s;
    auto *view = show(new TextView(text, kLook));
    view->setElided(true);
    const QFontMetricsF metrics(view->textFont());
    // Widths are whole pixels, so the advance is rounded up: a text of 100.3 px gets 101, and at
    // natural - 1 = 100 it no longer fits.
    const int natural = qCeil(metrics.horizontalAdvance(text));
    for (const int width : {natural, natural + 40}) {
        EXPECT_EQ(view->linesAt(width), QStringList{text}) << width;
        EXPECT_EQ(view->sizeHint().width(), natural) << width;
    }
    for (const int width : {natural - 1, natural / 2}) {
        const QStringList lines = view->linesAt(width);
        ASSERT_EQ(lines.size(), 1) << width;
        EXPECT_TRUE(lines.first().endsWith(u'…')) << width << ' ' << lines.first().toStdString();
        EXPECT_LE(metrics.horizontalAdvance(lines.first()), width) << width;
    }
    // The same border again, now through the size the view really has.
    view->resize(natural - 1, view->height());
    EXPECT_TRUE(view->isCut());
    view->resize(natural, view->height());
    EXPECT_FALSE(view->isCut());
}

TEST_F(TextViewTest, ViewsOfOneTextMeasureAlikeOnlyWhenTheyDrawItAlike)
{
    const QString text = u"3/10 완료"_s;
    const AppTheme batang = AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang);
    const AppTheme gaegu = AppTheme::light(VeltoThemeChoice::morning, AppFont::gaegu);
    // Each measured as it is shown: the views share the test's window and its look.
    const QSize inGaegu = show(new TextView(text, kLook), gaegu)->sizeHint();
    auto *view = show(new TextView(text, kLook), batang);
    const QSize plain = view->sizeHint();
    // With equal sizes, the last check of this test would pass even if the view kept its size from
    // the other theme.
    ASSERT_NE(plain, inGaegu) << "the two fonts must measure the text differently";
    EXPECT_EQ(show(new TextView(text, kLook), batang)->sizeHint(), plain);

    auto *spaced = show(new TextView(text, kLook), batang);
    // Letter spacing is set on the view and is no part of kLook, so the same text, look and theme
    // must still measure wider here.
    spaced->setLetterSpacing(3);
    EXPECT_GT(spaced->sizeHint().width(), plain.width());
    auto *elided = show(new TextView(text, kLook), batang);
    elided->setElided(true);
    const int oneLine = elided->sizeHint().height();
    auto *tall = show(new TextView(text, kLook), batang);
    tall->setElided(true);
    // Both views are elided to one line, so the extra height can come only from the line height.
    tall->setLineHeight(2.5);
    EXPECT_GT(tall->sizeHint().height(), oneLine);

    // A view given another look of its own is measured in its new font.
    setTheme(view, gaegu);
    // The view was measured in the other font above, and that size must not be given again.
    EXPECT_EQ(view->sizeHint(), inGaegu);
}

TEST_F(TextViewTest, ItsLinesFollowANewWidthAndANewFontAtOnce)
{
    const QString text = u"다음 주 화요일 오전 열 시에 강남역 2번 출구 앞에서 만나요, 늦으면 연락 주세요"_s;
    const auto wrapped = [&](const AppTheme &theme) {
        auto *view = show(new TextView(text, kLook), theme);
        view->setWrapped(true);
        return view;
    };
    const AppTheme batang = AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang);
    const AppTheme gaegu = AppTheme::light(VeltoThemeChoice::morning, AppFont::gaegu);
    TextView *view = wrapped(batang);
    const QStringList narrow = view->linesAt(160);
    // Asked for 320 and then for 160 again, the view must not answer with the lines of the width
    // before.
    EXPECT_NE(view->linesAt(320), narrow);
    EXPECT_EQ(view->linesAt(160), narrow);

    // A new look of the window reaches the text without a word to the view.
    const QStringList inGaegu = wrapped(gaegu)->linesAt(160);
    // If both fonts broke the text alike, the final check could not tell new lines from old ones.
    ASSERT_NE(inGaegu, narrow) << "the two fonts must break the text differently";
    setTheme(view, gaegu);
    EXPECT_EQ(view->linesAt(160), inGaegu);
}

} // namespace
} // namespace velto
