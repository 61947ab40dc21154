/*
 * Checks what a failure tells the user and what it leaves in the log. An exception derived from
 * UserFacingError shows its own message and is not logged, while others show the caller's fallback
 * and leave their own text in the log. A message replaces the one on screen unless the caller asks
 * for it to wait behind.
 */
#include "base/user_facing_error.h"
#include "support/gui/screen_fixture.h"
#include "support/log_capture.h"
#include "widgets/feedback/reporting_failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class Refusal final : public UserFacingError
{
public:
    explicit Refusal(QString message) : UserFacingError(std::move(message)) {}
};

class TellFailureTest : public test::ScreenTest
{
protected:
    TellFailureTest() { showPage(); }

    // Counts the captured lines that contain the text, not those equal to it, so whatever else a
    // line says does not matter.
    [[nodiscard]] static long logged(const QString &text)
    {
        const std::vector<test::LogCapture::Line> &lines = test::LogCapture::lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const test::LogCapture::Line &line) { return line.text.contains(text); });
    }
};

TEST_F(TellFailureTest, AFailureMeantForTheUserSaysItsOwnWordsAndAnyOtherTheFallback)
{
    const QString fallback = u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s;
    // In place before the first failure, since logged() reads the captured lines.
    const test::LogCapture log;
    tellFailure(*m_messages, Refusal(u"이 대화방에는 메시지를 보낼 수 없어요"_s), fallback);
    EXPECT_EQ(m_messages->currentText(), u"이 대화방에는 메시지를 보낼 수 없어요"_s);
    EXPECT_EQ(logged(u"이 대화방"_s), 0) << "told, so not logged";
    tellFailure(*m_messages, std::runtime_error("bad_weak_ptr"), fallback);
    EXPECT_EQ(m_messages->currentText(), fallback) << "replacing the one on screen";
    EXPECT_EQ(logged(u"bad_weak_ptr"_s), 1) << "what the user is not told goes to the log";
    tellFailure(*m_messages, std::logic_error("queued"), u"나중에"_s, FailureShown::behind);
    EXPECT_EQ(m_messages->currentText(), fallback);
    EXPECT_EQ(m_messages->waitingCount(), 1) << "behind the one on screen";
}

} // namespace
} // namespace velto
