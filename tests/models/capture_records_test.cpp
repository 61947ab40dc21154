/*
 * Follows a capture from the analysis's JSON to a calendar event. CaptureBox and CaptureCandidate
 * read loosely typed values: a field of the wrong kind counts as absent, and only a candidate
 * without a usable title is refused outright. toEvent then fills the gaps a candidate may have,
 * taking a day from the fallback or the clock and an end from the start. The daily allowance in
 * CaptureStatus is checked here as well.
 */
#include "models/capture_box.h"
#include "models/capture_candidate.h"
#include "models/capture_status.h"
#include "models/time_range.h"
#include "support/test_values.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

// The capture records as read from the analysis's reply and turned into events.
namespace velto {
namespace {

// Each text wraps its value in an object under "v", so that null, strings and arrays can be passed
// as well as objects. Text that does not parse gives an undefined value, not an error.
[[nodiscard]] QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object().value("v"_L1);
}

// The id is handed in by the caller and is not read from the JSON.
[[nodiscard]] std::optional<CaptureCandidate> candidate(const char *text)
{
    return CaptureCandidate::fromJson(u"id-1"_s, json(text));
}

// Limit minus used, held between 0 and the limit: 5 - 7 gives 0, and 5 - (-3) = 8 is cut to 5. A
// negative limit leaves nothing.
TEST(CaptureStatus, RemainingStaysWithinZeroAndTheLimit)
{
    const struct {
        int used;
        int limit;
        int remaining;
    } cases[] = {{0, 0, 0}, {2, 5, 3}, {7, 5, 0}, {-3, 5, 5}, {0, -1, 0}, {3, -5, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ((CaptureStatus{.used = c.used, .dailyLimit = c.limit}).remaining(), c.remaining)
            << c.used << " of " << c.limit;
    }
}

// The corner is moved into 0..1 first and the size is then cut to the room left, so x 0.9 with w
// 0.5 keeps w 0.1. Moving the corner does not shrink the size: y -1 with h 0.5 becomes y 0 and
// still h 0.5. With y 1.5 the corner lands on 1 and no height is left, so the box is dropped, as
// are those left with about 0.01 or less. A missing, textual or out-of-range number drops the
// whole box.
TEST(CaptureBox, IsClampedCornerFirstAndDroppedWhenTooThin)
{
    const struct {
        const char *json;
        std::optional<CaptureBox> box;
    } cases[] = {
        {R"({"v": {"x": 0.1, "y": 0.2, "w": 0.3, "h": 0.05}})", CaptureBox{0.1, 0.2, 0.3, 0.05}},
        {R"({"v": {"x": 0.9, "y": 0.5, "w": 0.5, "h": 0.2}})", CaptureBox{0.9, 0.5, 0.1, 0.2}},
        {R"({"v": {"x": -2, "y": 1.5, "w": 3, "h": 1}})", std::nullopt},
        {R"({"v": {"x": -2, "y": -1, "w": 3, "h": 0.5}})", CaptureBox{0, 0, 1, 0.5}},
        {R"({"v": {"x": 0.99, "y": 0, "w": 0.5, "h": 0.5}})", std::nullopt},
        {R"({"v": {"x": 0, "y": 0.995, "w": 0.5, "h": 0.5}})", std::nullopt},
        {R"({"v": {"x": 0.1, "y": 0.2, "w": 0.3}})", std::nullopt},
        {R"({"v": {"x": "0.1", "y": 0.2, "w": 0.3, "h": 0.1}})", std::nullopt},
        {R"({"v": {"x": 1e400, "y": 0.2, "w": 0.3, "h": 0.1}})", std::nullopt},
        {R"({"v": {"x": 0.1, "y": 0.2, "w": -1e400, "h": 0.1}})", std::nullopt},
        {R"({"v": [0.1, 0.2, 0.3, 0.1]})", std::nullopt},
        {R"({"v": null})", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<CaptureBox> box = CaptureBox::fromJson(json(c.json));
        ASSERT_EQ(box.has_value(), c.box.has_value()) << c.json;
        if (box) {
            // Compared with a small tolerance, because a size cut at the edge is computed: 1 - 0.9
            // is not exactly 0.1 in binary.
            EXPECT_DOUBLE_EQ(box->x, c.box->x) << c.json;
            EXPECT_DOUBLE_EQ(box->y, c.box->y) << c.json;
            EXPECT_DOUBLE_EQ(box->w, c.box->w) << c.json;
            EXPECT_DOUBLE_EQ(box->h, c.box->h) << c.json;
        }
    }
}

// Equality follows IEEE 754, where a NaN differs even from itself, so a box holding one is unequal
// to its own copy.
TEST(CaptureBox, ANanIsNeverEqual)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ((CaptureBox{0.1, 0.2, 0.3, 0.4}), (CaptureBox{0.1, 0.2, 0.3, 0.4}));
    EXPECT_NE((CaptureBox{nan, 0.2, 0.3, 0.4}), (CaptureBox{nan, 0.2, 0.3, 0.4}));
}

// Covers a blank title, a numeric one, a missing one, and values that are not objects at all.
TEST(CaptureCandidateReading, NeedsATitleThatIsTextAndNotBlank)
{
    for (const char *text : {R"({"v": {"title": "   "}})", R"({"v": {"title": 12}})", R"({"v": {"date": "2025-3-7"}})",
                             R"({"v": "회의"})", R"({"v": null})"}) {
        EXPECT_FALSE(candidate(text)) << text;
    }
}

// Title and place are trimmed, but the evidence keeps its spaces as quoted. 14:30 becomes 14 * 60
// + 30 = 870 minutes, and month and day may come without a leading zero. The image index is not
// part of the reply: it starts at 0 and is set through withImageIndex.
TEST(CaptureCandidateReading, ATimedCandidateKeepsItsTrimmedFieldsAndNeedsNoCheck)
{
    const std::optional<CaptureCandidate> read =
        candidate(R"({"v": {"title": " 회의 ", "date": "2025-3-7", "start_time": "14:30", "place": "  성수 카페 ",
                       "evidence": " 내일 2시 반 ", "box": {"x": 0.1, "y": 0.2, "w": 0.3, "h": 0.05}}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, u"id-1"_s);
    EXPECT_EQ(read->title, u"회의"_s);
    EXPECT_EQ(read->date, QDate(2025, 3, 7));
    EXPECT_EQ(read->startMinutes, 870);
    EXPECT_EQ(read->endMinutes, std::nullopt);
    EXPECT_FALSE(read->allDay);
    EXPECT_EQ(read->place, u"성수 카페"_s);
    EXPECT_EQ(read->evidence, u" 내일 2시 반 "_s);
    EXPECT_FALSE(read->needsCheck);
    EXPECT_EQ(read->checkReason, std::nullopt);
    EXPECT_EQ(read->box, (CaptureBox{0.1, 0.2, 0.3, 0.05}));
    EXPECT_EQ(read->imageIndex, 0);
    EXPECT_EQ(read->withImageIndex(2).imageIndex, 2);
}

// Out-of-range dates roll over instead of failing: 30 February 2025 is two days past the 28th,
// hence 2 March, month 13 is January of the next year, and day 0 is the last day of the month
// before. Hours may pass 24 too, so 25:10 is 1510 minutes. The layout is strict, however: slashes,
// a time after the date, or seconds after the minutes make the field absent.
TEST(CaptureCandidateReading, FieldsOfTheWrongKindReadAsAbsent)
{
    const struct {
        const char *json;
        std::optional<QDate> date;
        std::optional<int> start;
        // Kept only alongside a start: an end on its own is dropped, and an all-day candidate
        // loses both times.
        std::optional<int> end;
        // True when the reply says so with a real boolean, or when no start could be read. The
        // string "true" does not count, so that row stays timed.
        bool allDay;
        // A missing date sets this by itself; otherwise only a boolean true does, and the number 1
        // is ignored.
        bool needsCheck;
        // The reply's own reason wins over the standard one for a missing date, as the 흐림 row
        // shows.
        std::optional<QString> reason;
    } cases[] = {
        {R"({"v": {"title": "a", "date": "2025-02-30", "start_time": "9:5"}})",
         QDate(2025, 3, 2),
         545,
         {},
         false,
         false,
         {}},
        {R"({"v": {"title": "a", "date": "2025-13-01"}})", QDate(2026, 1, 1), {}, {}, true, false, {}},
        {R"({"v": {"title": "a", "date": "2025-3-0"}})", QDate(2025, 2, 28), {}, {}, true, false, {}},
        {R"({"v": {"title": "a", "date": "2025-03-07T10:00"}})", {}, {}, {}, true, true, u"날짜를 찾지 못했어요"_s},
        {R"({"v": {"title": "a", "date": "2025/3/7"}})", {}, {}, {}, true, true, u"날짜를 찾지 못했어요"_s},
        {R"({"v": {"title": "a", "date": 20250307, "check_reason": "흐림"}})", {}, {}, {}, true, true, u"흐림"_s},
        {R"({"v": {"title": "a", "date": "2025-3-7", "start_time": "09:00:00"}})",
         QDate(2025, 3, 7),
         {},
         {},
         true,
         false,
         {}},
        {R"({"v": {"title": "a", "date": "2025-3-7", "start_time": "25:10", "end_time": "26:00"}})",
         QDate(2025, 3, 7),
         1510,
         1560,
         false,
         false,
         {}},
        {R"({"v": {"title": "a", "date": "2025-3-7", "end_time": "10:00"}})",
         QDate(2025, 3, 7),
         {},
         {},
         true,
         false,
         {}},
        {R"({"v": {"title": "a", "date": "2025-3-7", "start_time": "10:00", "end_time": "11:00", "all_day": true}})",
         QDate(2025, 3, 7),
         {},
         {},
         true,
         false,
         {}},
        {R"({"v": {"title": "a", "date": "2025-3-7", "start_time": "10:00", "all_day": "true"}})",
         QDate(2025, 3, 7),
         600,
         {},
         false,
         false,
         {}},
        {R"({"v": {"title": "a", "date": "2025-3-7", "needs_check": 1}})", QDate(2025, 3, 7), {}, {}, true, false, {}},
        {R"({"v": {"title": "a", "date": "2025-3-7", "needs_check": true, "check_reason": "시간?"}})",
         QDate(2025, 3, 7),
         {},
         {},
         true,
         true,
         u"시간?"_s},
        {R"({"v": {"title": "a", "start_time": "19:00"}})", {}, 1140, {}, false, true, u"날짜를 찾지 못했어요"_s},
    };
    for (const auto &c : cases) {
        const std::optional<CaptureCandidate> read = candidate(c.json);
        ASSERT_TRUE(read) << c.json;
        EXPECT_EQ(read->date, c.date) << c.json;
        EXPECT_EQ(read->startMinutes, c.start) << c.json;
        EXPECT_EQ(read->endMinutes, c.end) << c.json;
        EXPECT_EQ(read->allDay, c.allDay) << c.json;
        EXPECT_EQ(read->needsCheck, c.needsCheck) << c.json;
        EXPECT_EQ(read->checkReason, c.reason) << c.json;
    }
}

// These fields are optional, so bad values do not cost the candidate. A blank place becomes
// absent, while evidence, which is a plain string, becomes empty.
TEST(CaptureCandidateReading, PlaceEvidenceAndBoxOfTheWrongKindAreLeftOut)
{
    const std::optional<CaptureCandidate> read =
        candidate(R"({"v": {"title": "a", "place": "   ", "evidence": 3, "box": {"x": "0"}}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->place, std::nullopt);
    EXPECT_EQ(read->evidence, QString());
    EXPECT_EQ(read->box, std::nullopt);
}

// An end of 01:00 after a start of 23:30 is not taken as the next morning: 60 is less than 1410,
// so the event gets one hour and ends at 00:30. An end equal to the start is treated alike.
// Minutes beyond a day carry over, which puts 25:10 on 8 March at 01:10.
TEST(CaptureCandidateEvents, TimedEventsEndAnHourOnWhenTheirEndIsNotAfterTheStart)
{
    const struct {
        std::optional<int> start;
        std::optional<int> end;
        QDateTime startAt;
        QDateTime endAt;
    } cases[] = {
        {14 * 60, 15 * 60 + 30, test::at(2025, 3, 7, 14), test::at(2025, 3, 7, 15, 30)},
        {14 * 60, {}, test::at(2025, 3, 7, 14), test::at(2025, 3, 7, 15)},
        {23 * 60 + 30, 60, test::at(2025, 3, 7, 23, 30), test::at(2025, 3, 8, 0, 30)},
        {14 * 60, 14 * 60, test::at(2025, 3, 7, 14), test::at(2025, 3, 7, 15)},
        {25 * 60 + 10, {}, test::at(2025, 3, 8, 1, 10), test::at(2025, 3, 8, 2, 10)},
    };
    for (const auto &c : cases) {
        const CaptureCandidate timed{.id = u"c1"_s,
                                     .title = u"회의"_s,
                                     .date = QDate(2025, 3, 7),
                                     .startMinutes = c.start,
                                     .endMinutes = c.end,
                                     .place = u"카페"_s};
        const Event event = timed.toEvent(u"theme-meet"_s);
        // Dereferencing the start for the message is fine because every row has one; a row without
        // it would need another label.
        EXPECT_EQ(event.startAt, c.startAt) << *c.start;
        EXPECT_EQ(event.endAt, c.endAt) << *c.start;
        EXPECT_FALSE(event.allDay);
        EXPECT_EQ(event.id, u"c1"_s);
        EXPECT_EQ(event.title, u"회의"_s);
        // An event made from a candidate carries the place as its memo.
        EXPECT_EQ(event.memo, u"카페"_s);
        EXPECT_EQ(event.visibility, EventVisibility::everyone);
        EXPECT_EQ(event.themeId, u"theme-meet"_s);
        EXPECT_FALSE(event.done);
        EXPECT_EQ(event.seriesId, std::nullopt);
    }
}

// The date of the candidate comes first, then the day passed in, then the clock.
TEST(CaptureCandidateEvents, TheDayComesFromTheDateElseTheFallbackElseToday)
{
    const QDateTime now = test::at(2025, 4, 1, 10);
    // The clock is a replaceable global, so the old one is kept to be put back.
    const auto clock = veltoNow;
    veltoNow = [now] { return now; };
    const CaptureCandidate undated{.id = u"c"_s, .title = u"저녁"_s, .startMinutes = 19 * 60, .needsCheck = true};
    const Event onFallback = undated.toEvent(std::nullopt, test::at(2025, 3, 9, 8));
    const Event onToday = undated.toEvent(std::nullopt);
    const CaptureCandidate allDay{.id = u"d"_s, .title = u"여행"_s, .date = QDate(2025, 5, 5), .allDay = true};
    const Event wholeDay = allDay.toEvent(std::nullopt, now);
    // Restored before the expectations, so that no later test sees the fixed time.
    veltoNow = clock;

    // Only the day of the fallback is used: its 8:00 gives way to the candidate's 19:00.
    EXPECT_EQ(onFallback.startAt, test::at(2025, 3, 9, 19));
    EXPECT_EQ(onFallback.endAt, test::at(2025, 3, 9, 20));
    EXPECT_EQ(onToday.startAt, test::at(2025, 4, 1, 19));
    EXPECT_EQ(onFallback.memo, QString());
    EXPECT_EQ(onFallback.themeId, std::nullopt);
    EXPECT_TRUE(wholeDay.allDay);
    // The fallback of 1 April is ignored because this candidate has its own date.
    EXPECT_EQ(wholeDay.startAt, test::at(2025, 5, 5));
    EXPECT_EQ(wholeDay.endAt, wholeDay.startAt);
}

} // namespace
} // namespace velto
