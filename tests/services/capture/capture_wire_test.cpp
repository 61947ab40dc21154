/*
 * Pins the capture service's requests and its reading of replies against a fake server that gives
 * one prepared answer to each request. A CaptureWire bundles server, session folder, client and
 * service; a test makes one with the answer it wants, calls the service and checks the recorded
 * request, the result or the outcome word. The outcomes fall into three groups: "done", a
 * CaptureException kind such as unavailable or network, and "other" for failures that passed
 * through unchanged. Where a table needs both outcome and value, the call is made twice.
 */
#include "capture_outcome.h"
#include "data/backend/supabase_client.h"
#include "services/capture/supabase_capture_service.h"
#include "support/fake_backend_server.h"
#include "support/fake_replies.h"
#include "support/test_values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// The capture service against a fake server: what it sends, and how it reads every answer and
// every failure of the transport.
namespace velto {
namespace {

[[nodiscard]] test::FakeResponse bodyReply(int status, const QByteArray &body, bool relayError = false)
{
    test::FakeResponse reply{.status = status, .body = body, .headers = {{"Content-Type", "application/json"}}};
    // The header marks an answer as coming from the relay in front of the function, whatever its
    // status says.
    if (relayError)
        reply.headers.append(std::pair<QByteArray, QByteArray>("x-relay-error", "true"));
    return reply;
}

// The service over a fake server answering every request with `reply`, with short time-outs.
struct CaptureWire {
    // The empty address makes the other constructor use this object's own server. The handler is
    // set once the members exist, and it keeps its own copy of the reply, so a temporary may be
    // passed in.
    explicit CaptureWire(const test::FakeResponse &reply = {}) : CaptureWire(QUrl())
    {
        server.setHandler([reply](const test::RecordedRequest &) { return reply; });
    }

    // An address that is not empty replaces the fake server's, for tests where nobody listens. The
    // two time-outs differ so that a delay between 400 and 900 ms tells the analysis apart from
    // other requests.
    explicit CaptureWire(const QUrl &address)
        : client(address.isEmpty() ? server.url() : address, u"key"_s,
                 backend::SupabaseOptions{.timeouts = {.request = 400ms, .function = 900ms},
                                          .sessionFolder = folder.path(),
                                          .sessionBacking = backend::SessionStore::Backing::fileOnly})
    {
    }

    // Needs at least one recorded request, and gives an empty object when the body is not a JSON
    // object.
    [[nodiscard]] QJsonObject lastBody() const
    {
        return QJsonDocument::fromJson(server.requests().last().body).object();
    }

    // The server and the folder must stay above the client, whose construction reads the address
    // of one and the path of the other; the service comes last because it is built on the client.
    test::FakeBackendServer server;
    QTemporaryDir folder;
    backend::SupabaseClient client;
    SupabaseCaptureService service{client};
};

[[nodiscard]] QCoro::Task<CaptureResult> analyse(CaptureService &service)
{
    // The hex escape ends before the j because j is no hex digit; a letter from a to f in that
    // place would be taken into it. The length covers four marker bytes and four letters.
    return service.analyze(QByteArray("\xFF\xD8\xFF\xE0jpeg", 8), test::at(2025, 3, 7, 9));
}

TEST(CaptureRequests, TheAnalysisSendsOnlyTextsPaddedBase64TheDayAndItsWeekday)
{
    CaptureWire wire(test::jsonReply(QJsonObject{{u"events"_s, QJsonArray{}}}));
    const QByteArray jpeg("\xFF\xD8\xFF\xE0jpeg", 8);
    // One minute before midnight and midnight itself would show a date shifted by a time zone
    // conversion: the first has to stay Friday the 7th, the second Sunday the 9th.
    const struct {
        QDateTime now;
        QString today;
        QString weekday;
    } cases[] = {{test::at(2025, 3, 7, 23, 59), u"2025-03-07"_s, u"금"_s},
                 {test::at(2025, 3, 9, 0, 0), u"2025-03-09"_s, u"일"_s},
                 {test::at(2026, 12, 14, 8), u"2026-12-14"_s, u"월"_s}};
    for (const auto &c : cases) {
        (void)test::waitForTask(wire.service.analyze(jpeg, c.now));
        const test::RecordedRequest &request = wire.server.requests().last();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path(), "/functions/v1/hyper-handler");
        // Eight bytes make twelve Base64 characters, the last one padding, and the slashes show
        // the standard alphabet rather than the URL one. Comparing the whole object proves that no
        // further field is sent.
        EXPECT_EQ(wire.lastBody(), (QJsonObject{{u"image_base64"_s, u"/9j/4GpwZWc="_s},
                                                {u"media_type"_s, u"image/jpeg"_s},
                                                {u"today"_s, c.today},
                                                {u"weekday"_s, c.weekday}}));
    }
}

TEST(CaptureRequests, StatusAndConsentCallTheirProcedures)
{
    // The same reply answers the consent calls too, which works because their answer is not read.
    CaptureWire wire(test::jsonReply(QJsonArray{QJsonObject{{u"consented"_s, true}}}));
    (void)test::waitForTask(wire.service.status());
    EXPECT_EQ(wire.server.requests().last().path(), "/rest/v1/rpc/ai_status");
    test::waitForTask(wire.service.setConsent(true));
    EXPECT_EQ(wire.server.requests().last().path(), "/rest/v1/rpc/ai_set_consent");
    EXPECT_EQ(wire.lastBody(), (QJsonObject{{u"p_agree"_s, true}}));
    test::waitForTask(wire.service.setConsent(false));
    EXPECT_EQ(wire.lastBody(), (QJsonObject{{u"p_agree"_s, false}}));
}

TEST(CaptureReplies, TheConsentsAnswerIsNotRead)
{
    // An empty body, a JSON null and text that is no JSON must all leave the consent call
    // successful.
    for (const QByteArray &body : {QByteArray(), QByteArray("null"), QByteArray("not json")}) {
        CaptureWire wire(bodyReply(200, body));
        EXPECT_EQ(test::captureOutcome(wire.service.setConsent(true)), u"done"_s) << body.constData();
    }
}

TEST(CaptureReplies, StatusRowsAreReadStrictly)
{
    // Missing or null fields become false and 0, and rows after the first are ignored. Fractions
    // are cut towards zero: 2.9 gives 2 and -1.5 gives -1, where rounding down would give -2. No
    // row at all is unavailable, while a value of the wrong type is "other". So are numbers that
    // do not fit: 3e9 is above the largest 32-bit int, 2147483647, and 1e400 is beyond a double.
    const struct {
        QByteArray body;
        QString outcome;
        CaptureStatus status;
    } cases[] = {
        {R"([{"consented":true,"used":2,"daily_limit":5}])", u"done"_s, {true, 2, 5}},
        {R"([{"consented":null,"used":null,"daily_limit":null}])", u"done"_s, {false, 0, 0}},
        {R"([{"used":2.9,"daily_limit":5.7},{"consented":"x"}])", u"done"_s, {false, 2, 5}},
        {R"([{"used":-1.5,"daily_limit":3}])", u"done"_s, {false, -1, 3}},
        {R"([])", u"unavailable"_s, {}},
        {R"([{"consented":1,"used":0,"daily_limit":5}])", u"other"_s, {}},
        {R"([{"consented":"true"}])", u"other"_s, {}},
        {R"([{"used":"2","daily_limit":5}])", u"other"_s, {}},
        {R"([{"used":2,"daily_limit":true}])", u"other"_s, {}},
        {R"([{"used":1e400,"daily_limit":5}])", u"other"_s, {}},
        {R"([{"used":3e9,"daily_limit":5}])", u"other"_s, {}},
        {R"([3])", u"other"_s, {}},
        {R"({"consented":true,"used":0,"daily_limit":5})", u"other"_s, {}},
    };
    for (const auto &c : cases) {
        CaptureWire wire(bodyReply(200, c.body));
        EXPECT_EQ(test::captureOutcome(wire.service.status()), c.outcome) << c.body.constData();
        if (c.outcome == u"done") {
            // The outcome word has discarded the value, so the status is asked for again; the
            // server repeats its answer.
            EXPECT_EQ(test::waitForTask(wire.service.status()), c.status) << c.body.constData();
        }
    }
}

TEST(CaptureReplies, TheAnalysisReadsItsCandidatesAndRefusesAnswersItCannotStandBehind)
{
    // Bad elements are skipped, but a bad frame spoils the answer. In the first row the blank
    // title and the number 7 give nothing, leaving one candidate out of three elements. Events
    // that are missing or no array count as none found. The remaining count may be absent or null,
    // but as a string it makes the answer unavailable, as does a top level that is no object.
    const struct {
        QByteArray body;
        QString outcome;
        int candidates;
    } cases[] = {
        {R"({"events":[{"title":"  "},{"title":"회의","date":"2025-3-7","start_time":"14:30"},7],"remaining":2})",
         u"done"_s, 1},
        {R"({"error":"quota_exceeded"})", u"done"_s, 0},
        {R"({"events":{"title":"회의"}})", u"done"_s, 0},
        {R"({"events":[{"title":"회의"}],"remaining":null})", u"done"_s, 1},
        {R"({"events":[{"title":"회의"}],"remaining":"3"})", u"unavailable"_s, 0},
        {R"([{"title":"회의"}])", u"unavailable"_s, 0},
        {"not json", u"unavailable"_s, 0},
        {"", u"unavailable"_s, 0},
    };
    for (const auto &c : cases) {
        CaptureWire wire(bodyReply(200, c.body));
        EXPECT_EQ(test::captureOutcome(analyse(wire.service)), c.outcome) << c.body.constData();
        if (c.outcome == u"done") {
            EXPECT_EQ(test::waitForTask(analyse(wire.service)).candidates.size(), c.candidates) << c.body.constData();
        }
    }
}

TEST(CaptureReplies, AReplyIsReadUpToItsBoundAndTheCandidatesPastItAreCounted)
{
    // The count of those left out covers usable candidates only. The last row sends 3000 titled
    // and 3000 blank events, 6000 elements, and expects 3000 minus the bound rather than 6000
    // minus the bound.
    const struct {
        int sent;
        int read;
        int leftOut;
    } cases[] = {{CaptureResult::maxCandidates, CaptureResult::maxCandidates, 0},
                 {CaptureResult::maxCandidates + 1, CaptureResult::maxCandidates, 1},
                 {3000, CaptureResult::maxCandidates, 3000 - CaptureResult::maxCandidates}};
    for (const auto &c : cases) {
        QJsonArray events;
        for (int i = 0; i < c.sent; ++i) {
            events.append(QJsonObject{{u"title"_s, u"회의 %1"_s.arg(i)}});
            // Elements that give no candidate are no candidate, past the bound or before it.
            events.append(QJsonObject{{u"title"_s, u" "_s}});
        }
        CaptureWire wire(test::jsonReply(QJsonObject{{u"events"_s, events}}));
        const CaptureResult result = test::waitForTask(analyse(wire.service));
        // Stops the test on a wrong size, since last() below must not be called on an empty list.
        ASSERT_EQ(result.candidates.size(), c.read) << c.sent;
        // Titles are numbered from 0, so the last one read carries the number of candidates minus
        // one.
        EXPECT_EQ(result.candidates.last().title, u"회의 %1"_s.arg(c.read - 1)) << "the first ones, in order";
        EXPECT_EQ(result.leftOut, c.leftOut) << c.sent;
    }
}

TEST(CaptureReplies, CandidatesGetFreshIdsOfTheirOwn)
{
    CaptureWire wire(bodyReply(200, R"({"events":[{"title":"a"},{"title":"b"}]})"));
    const CaptureResult first = test::waitForTask(analyse(wire.service));
    const CaptureResult second = test::waitForTask(analyse(wire.service));
    ASSERT_EQ(first.candidates.size(), 2);
    EXPECT_NE(first.candidates[0].id, first.candidates[1].id);
    // Both answers were identical, so ids derived from the content or the position would be equal
    // here.
    EXPECT_NE(first.candidates[0].id, second.candidates[0].id);
    EXPECT_EQ(QUuid::fromString(first.candidates[0].id).version(), QUuid::Random);
}

TEST(CaptureReplies, ErrorAnswersAreReadByTheirExactWordWhateverTheirStatus)
{
    // The word under "error" decides, not the status: quota_exceeded means the same with 429 and
    // 500. Letter case counts, and the same word under "message" is not looked at. With the relay
    // header even status 200 is an error answer, so a known word is still read, but a good event
    // list becomes unavailable.
    const struct {
        test::FakeResponse reply;
        QString outcome;
    } cases[] = {
        {bodyReply(403, R"({"error":"consent_required"})"), u"consentRequired"_s},
        {bodyReply(429, R"({"error":"quota_exceeded"})"), u"quotaExceeded"_s},
        {bodyReply(500, R"({"error":"quota_exceeded"})"), u"quotaExceeded"_s},
        {bodyReply(400, R"({"error":"bad_image"})"), u"badImage"_s},
        {bodyReply(200, R"({"error":"bad_image"})", true), u"badImage"_s},
        {bodyReply(200, R"({"events":[{"title":"a"}]})", true), u"unavailable"_s},
        {bodyReply(429, R"({"error":"QUOTA_EXCEEDED"})"), u"unavailable"_s},
        {bodyReply(400, R"({"error":"rate_limited"})"), u"unavailable"_s},
        {bodyReply(400, R"({"message":"quota_exceeded"})"), u"unavailable"_s},
        {bodyReply(502, "<html>Bad Gateway</html>"), u"unavailable"_s},
        {bodyReply(500, ""), u"unavailable"_s},
    };
    for (const auto &c : cases) {
        CaptureWire wire(c.reply);
        EXPECT_EQ(test::captureOutcome(analyse(wire.service)), c.outcome) << c.reply.body.constData();
    }
}

TEST(CaptureTransport, EachRequestClassesItsTransportFailures)
{
    // An answer that arrived whole but is of no use is unavailable; one that never arrived, or
    // broke off, is network. The cut answer shows the difference, as its status 200 had already
    // come through.
    const struct {
        const char *name;
        test::FakeResponse reply;
        QString status;
        QString consent;
        QString analysis;
    } cases[] = {
        {"a refusal of the procedure interface", test::refusalReply(u"function not found"_s, 404), u"unavailable"_s,
         u"unavailable"_s, u"unavailable"_s},
        {"a server error", bodyReply(500, R"({"message":"boom"})"), u"unavailable"_s, u"unavailable"_s,
         u"unavailable"_s},
        {"the connection dropped after the request", {.hangUp = true}, u"network"_s, u"network"_s, u"network"_s},
        {"the answer broke off",
         {.status = 200, .body = R"({"events":[]})", .cutBody = true},
         u"network"_s,
         u"network"_s,
         u"network"_s},
        // The analysis may take two minutes (here 900 ms); every other request 30 s (here 400 ms).
        {"no answer in time", {.body = "[]", .delay = 1500ms}, u"network"_s, u"network"_s, u"network"_s},
    };
    for (const auto &c : cases) {
        // A new server for each row keeps a dropped or delayed connection from affecting the next.
        // The delay of 1500 ms is longer than both time-outs, so that row waits about 400, 400 and
        // 900 ms.
        CaptureWire wire(c.reply);
        EXPECT_EQ(test::captureOutcome(wire.service.status()), c.status) << c.name;
        EXPECT_EQ(test::captureOutcome(wire.service.setConsent(true)), c.consent) << c.name;
        EXPECT_EQ(test::captureOutcome(analyse(wire.service)), c.analysis) << c.name;
    }
}

TEST(CaptureTransport, AnAnalysisThatCouldNotBeSentIsTheServicesTroubleNotTheNetworks)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // Listening without a given port lets the system choose one. It has to be read before close(),
    // after which serverPort() gives 0.
    const QUrl closed(u"http://127.0.0.1:%1"_s.arg(probe.serverPort()));
    probe.close();
    CaptureWire wire(closed);
    // Here the connection is refused before anything is sent, and the analysis reports that
    // differently from the other two calls. Once its request has gone out, a lost connection is
    // network for the analysis as well.
    EXPECT_EQ(test::captureOutcome(analyse(wire.service)), u"unavailable"_s);
    EXPECT_EQ(test::captureOutcome(wire.service.status()), u"network"_s);
    EXPECT_EQ(test::captureOutcome(wire.service.setConsent(true)), u"network"_s);
}

TEST(CaptureTransport, TheAnalysisWaitsLongerThanOtherRequests)
{
    // 600 ms lies between the two time-outs: a request under the general limit of 400 ms would
    // have failed, while the analysis may wait 900 ms.
    CaptureWire wire({.body = R"({"events":[{"title":"a"}]})", .delay = 600ms});
    EXPECT_EQ(test::waitForTask(analyse(wire.service)).candidates.size(), 1);
}

} // namespace
} // namespace velto
