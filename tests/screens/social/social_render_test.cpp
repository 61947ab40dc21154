/*
 * Opens the report sheet in each render look and saves a picture of it, once after a failed report
 * and once with the longest nickname. The look sets the page size and theme, and its suffix goes
 * into the picture's name.
 */
#include "data/sync_exception.h"
#include "screens/chat/safety/report_sheet.h"
#include "support/gui/screen_fixture.h"
#include "support/long_texts.h"
#include "widgets/frame/page.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The report sheet, wide and narrow, light and dark, for a person to look at.
class SocialRender : public test::ScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
};

TEST_P(SocialRender, ReportSheetWithAReasonAndAFailure)
{
    makeContainer({});
    auto *page = show(new Page(u"대화"_s), GetParam().size, themeFor(GetParam()));
    // The page is passed as a parameter, not captured: a coroutine's parameters are kept in its
    // frame, while captures would go with this temporary lambda after the first suspension.
    const test::Awaited<bool> sent([](QWidget *context) -> QCoro::Task<std::optional<bool>> {
        // The action has no co_await or co_return and so is a plain function: the exception leaves
        // the call itself instead of travelling in a task.
        co_return co_await showReportSheet(
            context, [](ReportReason, QString, bool) -> QCoro::Task<> { throw SyncException(u"신고하지 못했어요"_s); },
            u"벤"_s);
    }(page));
    settle();
    tap(u"report-reason-abuse"_s);
    tap(u"report-also-block"_s);
    tap(u"report-submit"_s);
    const QImage picture = render(u"report-sheet"_s + suffix());
    EXPECT_TRUE(has(u"report-error"_s));
    EXPECT_EQ(colorAt(picture, u"report-submit"_s, {20, 25}), themeFor(GetParam()).velto.accent);
}

TEST_P(SocialRender, ReportSheetForTheLongestNickname)
{
    makeContainer({});
    auto *page = show(new Page(u"대화"_s), GetParam().size, themeFor(GetParam()));
    const test::Awaited<bool> sent([](QWidget *context) -> QCoro::Task<std::optional<bool>> {
        // Nothing taps submit in this test, so the action only has to exist.
        co_return co_await showReportSheet(
            context, [](ReportReason, QString, bool) -> QCoro::Task<> { co_return; }, test::longTexts::nickname);
    }(page));
    settle();
    render(u"report-sheet-long"_s + suffix());
    EXPECT_TRUE(has(u"report-submit"_s));
}

INSTANTIATE_TEST_SUITE_P(Looks, SocialRender, test::everyRenderLook());

} // namespace
} // namespace velto
