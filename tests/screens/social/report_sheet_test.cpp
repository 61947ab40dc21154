/*
 * Drives the report sheet on a bare page with taps, keys and drags, and checks both what the
 * submit action is handed and what the sheet's task answers. open() shows the sheet with an action
 * that records each report in m_reports and, while m_answer is set, stays suspended until the test
 * resolves or fails it. The task ends up in an Awaited, so a test can tell a sheet that is still
 * open from one that answered true (sent) or false (dismissed). The action looks at m_answer when
 * it runs, so a test has to set it before tapping submit.
 */
#include "data/sync_exception.h"
#include "screens/chat/safety/report_choice_row.h"
#include "screens/chat/safety/report_sheet.h"
#include "support/gui/screen_fixture.h"
#include "support/pending.h"
#include "widgets/buttons/stadium_button.h"
#include "widgets/frame/page.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_handle.h"
#include "widgets/text_view.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// One report as the submit action received it.
struct Report {
    ReportReason reason;
    QString detail;
    bool alsoBlock;
};

class ReportSheetTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeContainer({});
        showPage();
    }

    // The returned Awaited has to be kept by the caller: it is how a test learns whether and how
    // the sheet ended.
    [[nodiscard]] test::Awaited<bool> open(const QString &name = u"벤"_s)
    {
        test::Awaited<bool> sent(answerOf(showReportSheet(
            m_page,
            [this](ReportReason reason, QString detail, bool alsoBlock) -> QCoro::Task<> {
                // Recorded before the wait, so a report counts as received even if its answer
                // fails later. After one failed and one accepted try the list holds two.
                m_reports.append({reason, detail, alsoBlock});
                if (m_answer)
                    (void)co_await *m_answer;
            },
            name)));
        settle();
        return sent;
    }

    // Turns the sheet's Task<bool> into the optional form that Awaited is built from. The task is
    // taken by value, so it lives in this coroutine's frame while the sheet is open.
    [[nodiscard]] static QCoro::Task<std::optional<bool>> answerOf(QCoro::Task<bool> asked)
    {
        co_return co_await std::move(asked);
    }

    [[nodiscard]] StadiumButton *submit() const { return find<StadiumButton>(u"report-submit"_s); }
    [[nodiscard]] QPlainTextEdit *detail() const { return find<QPlainTextEdit>(u"report-detail"_s); }

    QList<Report> m_reports;
    // While set, a report ends only when the test says so.
    std::optional<test::Pending<bool>> m_answer;
};

TEST_F(ReportSheetTest, SendingWaitsForAReasonAndTheLastTappedOneCounts)
{
    const test::Awaited<bool> sent = open();
    EXPECT_FALSE(submit()->isEnabled());
    tap(u"report-reason-spam"_s);
    EXPECT_TRUE(submit()->isEnabled());
    tap(u"report-reason-abuse"_s);
    // The reasons exclude each other: tapping the second one turns the first off without a tap on
    // it.
    EXPECT_FALSE(find<ReportChoiceRow>(u"report-reason-spam"_s)->isOn());
    EXPECT_TRUE(find<ReportChoiceRow>(u"report-reason-abuse"_s)->isOn());
    tap(u"report-also-block"_s);
    detail()->setFocus();
    QTest::keyClicks(detail(), u"   "_s);
    tap(u"report-submit"_s);

    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_EQ(m_reports[0].reason, ReportReason::abuse);
    // QString() equals every empty string, null or not, so this holds for either way of saying "no
    // detail".
    EXPECT_EQ(m_reports[0].detail, QString()) << "blanks alone are no detail";
    EXPECT_TRUE(m_reports[0].alsoBlock);
    // m_answer is unset here, so the action finishes without suspending and the sheet has its
    // result right after the tap.
    ASSERT_TRUE(sent.hasEnded());
    EXPECT_EQ(sent.value(), true);
    EXPECT_EQ(m_messages->currentText(), u"신고를 보냈어요. 확인한 뒤 조치할게요"_s);
}

TEST_F(ReportSheetTest, TheQuestionNamesThePersonAndTheReasonsStandInOrder)
{
    const test::Awaited<bool> sent = open(u"카라"_s);
    const QList<TextView *> texts = m_window->findChildren<TextView *>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const TextView *text) { return text->text() == u"카라 님의 어떤 점이 문제인가요?"_s; }));
    // Starting at 0 means the first row too must lie below its parent's top edge. y() is relative
    // to the parent, so the order is proven only while the rows share one.
    int lastTop = 0;
    for (const QString &code : {u"spam"_s, u"abuse"_s, u"inappropriate"_s, u"other"_s}) {
        const auto *row = find<ReportChoiceRow>(u"report-reason-"_s + code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(), ReportReason::fromName(code).label());
        EXPECT_GT(row->y(), lastTop);
        lastTop = row->y();
    }
}

TEST_F(ReportSheetTest, TheDetailTakesNoMoreThanThreeHundredCharacters)
{
    const test::Awaited<bool> sent = open();
    detail()->setFocus();
    // 299 characters leave room for one more. "bc" arrives key by key: b makes it 300 and c is
    // dropped.
    QTest::keyClicks(detail(), QString(299, u'a'));
    QTest::keyClicks(detail(), u"bc"_s);
    EXPECT_EQ(detail()->toPlainText(), QString(299, u'a') + u"b"_s);
    // A paste keeps what still fits of it only while there is room.
    detail()->clear();
    detail()->insertPlainText(QString(310, u'가'));
    EXPECT_EQ(detail()->toPlainText(), QString(300, u'가'));
}

TEST_F(ReportSheetTest, AFailureStaysInTheSheetWithEveryChoiceUntilTheNextTry)
{
    // Holds the report open, so that the sheet's sending state can be looked at before the answer
    // comes.
    m_answer.emplace();
    const test::Awaited<bool> sent = open();
    tap(u"report-reason-other"_s);
    detail()->setFocus();
    detail()->insertPlainText(u" 계속 연락해요 "_s);
    tap(u"report-submit"_s);
    // While a report is under way the form is locked: the button changes its text and is disabled,
    // and so are the reason row and the detail field.
    EXPECT_EQ(submit()->text(), u"보내는 중…"_s);
    EXPECT_FALSE(submit()->isEnabled());
    EXPECT_FALSE(find(u"report-reason-spam"_s)->isEnabled());
    EXPECT_FALSE(detail()->isEnabled());

    // The exception comes out of the co_await in the submit action, so the sheet sees it as the
    // report failing. It shows the text of the SyncException as it stands and does not end its own
    // task.
    m_answer->fail(std::make_exception_ptr(SyncException(u"오늘은 더 이상 신고할 수 없어요. 내일 다시 해 주세요"_s)));
    settle();
    EXPECT_FALSE(sent.hasEnded());
    const auto *error = find<TextView>(u"report-error"_s);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), u"오늘은 더 이상 신고할 수 없어요. 내일 다시 해 주세요"_s);
    EXPECT_LT(error->y(), submit()->y());
    EXPECT_TRUE(submit()->isEnabled());
    EXPECT_EQ(submit()->text(), u"신고 보내기"_s);
    EXPECT_TRUE(find<ReportChoiceRow>(u"report-reason-other"_s)->isOn());
    EXPECT_EQ(detail()->toPlainText(), u" 계속 연락해요 "_s);

    // A fresh Pending replaces the failed one and keeps the second try open, so the cleared
    // message can be seen before the answer arrives.
    m_answer.emplace();
    tap(u"report-submit"_s);
    EXPECT_FALSE(find(u"report-error"_s)->isVisible()) << "a new try clears the message first";
    ASSERT_EQ(m_reports.size(), 2);
    // The blanks around the text are trimmed in what is sent, while the field itself kept them
    // after the failure.
    EXPECT_EQ(m_reports[1].detail, u"계속 연락해요"_s);
    m_answer->resolve(true);
    settle();
    EXPECT_EQ(sent.value(), true);
}

TEST_F(ReportSheetTest, ASheetDraggedAwaySendsNothingAndSaysNothing)
{
    const test::Awaited<bool> sent = open();
    // With a reason chosen the sheet could be sent, so the empty m_reports below shows that
    // dragging it away is not taken as sending.
    tap(u"report-reason-spam"_s);
    auto *handle = m_window->findChild<SheetHandle *>();
    ASSERT_NE(handle, nullptr);
    // Pulls the handle 300 pixels straight down within 200 ms, which is enough to dismiss the
    // sheet.
    m_pointer.drag(handle, handle->rect().center(), handle->rect().center() + QPoint(0, 300),
                   std::chrono::milliseconds(200));
    settle();
    ASSERT_TRUE(sent.hasEnded());
    EXPECT_EQ(sent.value(), false);
    EXPECT_TRUE(m_reports.isEmpty());
    EXPECT_EQ(m_messages->currentText(), QString());
}

} // namespace
} // namespace velto
