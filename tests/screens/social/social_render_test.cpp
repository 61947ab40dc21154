#include "data/sync_exception.h"
#include "screens/social/report_sheet.h"
#include "support/gui/screen_fixture.h"
#include "widgets/frame/page.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

struct Look {
    QSize size;
    bool dark;
};

// The report sheet, wide and narrow, light and dark, for a person to look at.
class SocialRender : public test::ScreenTest, public ::testing::WithParamInterface<Look>
{
protected:
    [[nodiscard]] QString suffix() const
    {
        const Look look = GetParam();
        return u"-%1x%2-%3"_s.arg(look.size.width()).arg(look.size.height()).arg(look.dark ? u"dark"_s : u"light"_s);
    }
};

TEST_P(SocialRender, ReportSheetWithAReasonAndAFailure)
{
    makeGraph({});
    auto *page = show(new Page(u"대화"_s), GetParam().size, GetParam().dark ? darkTheme() : lightTheme());
    const test::Awaited<bool> sent([](QWidget *context) -> QCoro::Task<std::optional<bool>> {
        co_return co_await showReportSheet(
            context, [](ReportReason, QString, bool) -> QCoro::Task<> { throw SyncException(u"신고하지 못했어요"_s); },
            u"벤"_s);
    }(page));
    settle();
    tap(u"report-reason-abuse"_s);
    tap(u"report-also-block"_s);
    tap(u"report-submit"_s);
    const QImage picture = render(u"report-sheet"_s + suffix());
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(has(u"report-error"_s));
}

INSTANTIATE_TEST_SUITE_P(Looks, SocialRender,
                         ::testing::Values(Look{{1280, 720}, false}, Look{{1280, 720}, true}, Look{{400, 800}, false},
                                           Look{{400, 800}, true}));

} // namespace
} // namespace velto
