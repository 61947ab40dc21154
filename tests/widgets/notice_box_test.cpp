/*
 * Checks that the text of a notice never sets the width of the column around it, and that its
 * accessible name keeps up with the text. Each look is tried with a short and a long text, and its
 * oneLine flag decides whether wrapping or the tooltip is examined.
 */
#include "support/gui/column_width.h"
#include "widget_fixture.h"
#include "widgets/notice_box.h"
#include "widgets/text_view.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using NoticeBoxTest = test::WidgetTest;

const QString kShort = u"바꿨어요"_s;
const QString kLong = u"월간 달력 화면은 제목이 잘려서 덜 정확할 수 있어요. 주간 화면이나 일정 목록을 올려 주세요."_s;

// However long its text, a notice never widens its column: it wraps, growing higher, or in its
// one-line look ends in an ellipsis and shows the whole text as its tooltip.
TEST_F(NoticeBoxTest, ALongTextWrapsOrIsCutButNeverWidensTheColumn)
{
    const struct {
        const char *look;
        const NoticeLook *notice;
    } cases[] = {
        {"advice", &noticeLooks::advice}, {"change", &noticeLooks::change}, {"correction", &noticeLooks::correction}};
    for (const auto &c : cases) {
        // Neither box is given a parent, so the pointers own them and free them after each look.
        const std::unique_ptr<NoticeBox> shortest(new NoticeBox(kShort, *c.notice));
        const std::unique_ptr<NoticeBox> longest(new NoticeBox(kLong, *c.notice));
        // Equal minimum widths for both texts show that the length of the text adds nothing to
        // what the column must provide.
        EXPECT_EQ(test::minimumWidthInColumn(longest.get()), test::minimumWidthInColumn(shortest.get())) << c.look;
        setTheme(longest.get(), lightTheme());
        setTheme(shortest.get(), lightTheme());
        if (c.notice->oneLine) {
            // At 240 pixels the long text does not fit on one line. The box is shown and its
            // events are processed first, so that the tooltip is read after it has been laid out
            // at that width.
            longest->resize(240, longest->sizeHint().height());
            longest->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(longest->toolTip(), kLong) << c.look;
        } else {
            // A wrapping look pays for the longer text in height at the same width.
            EXPECT_GT(longest->heightForWidth(240), shortest->heightForWidth(240)) << c.look;
        }
    }
}

TEST_F(NoticeBoxTest, AssistiveTechnologyReadsTheNoticeShown)
{
    auto *notice = show(new NoticeBox(kShort, noticeLooks::change));
    EXPECT_EQ(notice->accessibleName(), kShort);
    // A change of text must reach the accessible name too, not only the name set at construction.
    notice->setText(u"어두운 색이라 글씨를 밝게 바꿨어요"_s);
    EXPECT_EQ(notice->text(), u"어두운 색이라 글씨를 밝게 바꿨어요"_s);
    EXPECT_EQ(notice->accessibleName(), u"어두운 색이라 글씨를 밝게 바꿨어요"_s);
}

} // namespace
} // namespace velto
