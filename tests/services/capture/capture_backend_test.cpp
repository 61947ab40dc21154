/*
 * Runs consent, analysis and the daily count through SupabaseCaptureService as a signed-in user of
 * the local backend. Status and consent go to the backend's procedures, while the analysis gets
 * the function replies a test has queued. Replies are used up in order, one for each analysis, so
 * they must be queued before the calls they answer.
 */
#include "capture_outcome.h"
#include "services/capture/supabase_capture_service.h"
#include "support/local_backend.h"
#include "support/signed_in_user.h"
#include "support/test_values.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The capture service against the local test backend's procedures and function stand-in.
namespace velto {
namespace {

// JPEG start and end markers around 32 filler bytes, 38 bytes in all: it looks like a JPEG at both
// ends but holds no picture.
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(32, 'j') + QByteArray("\xFF\xD9", 2);

class CaptureBackend : public ::testing::Test
{
protected:
    void TearDown() override { test::LocalBackend::shared().control(u"reset"_s); }

    static void queue(const QJsonObject &reply)
    {
        ASSERT_EQ(test::LocalBackend::shared().control(u"function-replies"_s, reply).status, 200);
    }

    [[nodiscard]] QCoro::Task<CaptureResult> analyse() { return m_service.analyze(kJpeg, test::at(2025, 3, 7, 9)); }
    [[nodiscard]] CaptureStatus status() { return test::waitForTask(m_service.status()); }

    // Must stay above the service, which is built with this user's client.
    test::SignedInUser m_user{u"캡처"_s};
    SupabaseCaptureService m_service{m_user.client()};
};

TEST_F(CaptureBackend, ConsentOpensTheAnalysisAndAnEmptyRunCostsNothing)
{
    const CaptureStatus fresh = status();
    EXPECT_FALSE(fresh.consented);
    EXPECT_EQ(fresh.used, 0);
    EXPECT_GT(fresh.dailyLimit, 0);
    // Nothing is queued yet and none is needed, because the missing consent decides the outcome.
    EXPECT_EQ(test::captureOutcome(analyse()), u"consentRequired"_s);

    test::waitForTask(m_service.setConsent(true));
    EXPECT_TRUE(status().consented);

    queue({{u"body"_s,
            QJsonObject{{u"events"_s, QJsonArray{QJsonObject{{u"title"_s, u"회의"_s}, {u"date"_s, u"2025-3-7"_s}}}},
                        {u"remaining"_s, 9}}}});
    const CaptureResult found = test::waitForTask(analyse());
    ASSERT_EQ(found.candidates.size(), 1);
    EXPECT_EQ(found.candidates[0].title, u"회의"_s);
    // One run with a candidate moves the count from 0 to 1.
    EXPECT_EQ(status().used, 1);

    // The only queued reply is used up, so this run finds nothing and the count must still be 1.
    EXPECT_TRUE(test::waitForTask(analyse()).candidates.isEmpty());
    EXPECT_EQ(status().used, 1) << "a run that found nothing is given back";

    test::waitForTask(m_service.setConsent(false));
    EXPECT_FALSE(status().consented);
}

TEST_F(CaptureBackend, RelayedAndMalformedAnswersOfTheFunctionReadAsUnavailable)
{
    test::waitForTask(m_service.setConsent(true));
    queue({{u"status"_s, 500},
           {u"raw_body"_s, u"not json"_s},
           {u"headers"_s, QJsonObject{{u"x-relay-error"_s, u"true"_s}}}});
    // The remaining count is a string instead of a number, which spoils the answer although its
    // event list is well formed.
    queue({{u"body"_s, QJsonObject{{u"events"_s, QJsonArray{}}, {u"remaining"_s, u"3"_s}}}});
    queue({{u"body"_s, QJsonObject{{u"error"_s, u"quota_exceeded"_s}}}});
    EXPECT_EQ(test::captureOutcome(analyse()), u"unavailable"_s);
    EXPECT_EQ(test::captureOutcome(analyse()), u"unavailable"_s);
    EXPECT_EQ(test::captureOutcome(analyse()), u"done"_s) << "the word in a success answer is no error";
}

} // namespace
} // namespace velto
