/*
 * Brings the capture tab into one state after another, from the consent request to a review with
 * boxed events, and renders each under a name ending in the look's suffix. Replies are queued and
 * the local backend is told to delay or fail before the step that depends on them. The assertions
 * mostly make sure the wanted state was reached before it is rendered; the test with the longest
 * texts also checks the card's width and the cut title.
 */
#include "capture_screen_fixture.h"
#include "screens/capture/capture_result_card.h"
#include "support/gui/render_look.h"
#include "support/local_backend.h"
#include "support/long_texts.h"
#include "widgets/text_view.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The capture tab in each look, wide and narrow, for a person to look at.
class CaptureRender : public test::CaptureScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    // Goes on the name of every picture, so that the looks do not share one name.
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
    void openInLook() { open(GetParam().size, themeFor(GetParam())); }
};

TEST_P(CaptureRender, Consent)
{
    // consent() is left out on purpose: the request for it is what this test renders.
    openInLook();
    ASSERT_TRUE(has(u"capture-consent"_s));
    render(u"capture-consent"_s + suffix());
}

TEST_P(CaptureRender, HomeWithThreePictures)
{
    consent();
    openInLook();
    // Has to come before hold(3), while the home still has no pictures.
    render(u"capture-home-empty"_s + suffix());
    hold(3);
    ASSERT_EQ(vm().images.size(), 3);
    render(u"capture-home-3"_s + suffix());
}

TEST_P(CaptureRender, Analysing)
{
    consent();
    openInLook();
    hold(2);
    // The delay of 3000 ms is set before the tap, so that the analysing view stays up long enough
    // to be rendered.
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"delays"_s, {{u"path"_s, u"/functions/v1/hyper-handler"_s}, {u"ms"_s, 3000}})
                  .status,
              200);
    // One empty reply for each of the two pictures held, so the analysis ends with nothing found.
    queueEvents({});
    queueEvents({});
    tap(u"capture-analyze"_s);
    ASSERT_TRUE(has(u"capture-analyzing"_s));
    render(u"capture-analysing"_s + suffix());
    ASSERT_TRUE(settleUntil([&] { return has(u"capture-none"_s); }));
    render(u"capture-none"_s + suffix());
}

TEST_P(CaptureRender, QuotaExhausted)
{
    consent();
    openInLook();
    // The limit comes from the status of the opened tab, so it can only be read after
    // openInLook().
    const int limit = vm().status->dailyLimit;
    hold(limit);
    // One reply per picture: with a limit of 3, three pictures and three replies would bring the
    // used count to 3.
    for (int i = 0; i < limit; ++i)
        queueEvents({QJsonObject{{u"title"_s, u"회의"_s}, {u"date"_s, u"2025-5-5"_s}}});
    run(capture().analyse());
    ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
    capture().reset();
    // The tab may learn the new count only after the reset, so rendering waits until used equals
    // the limit.
    ASSERT_TRUE(settleUntil([&] { return vm().status && vm().status->used == limit; }));
    render(u"capture-exhausted"_s + suffix());
}

TEST_P(CaptureRender, Unavailable)
{
    // Set before the tab opens, so that its first request for the status already fails.
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"failures"_s, {{u"path"_s, u"/rest/v1/rpc/ai_status"_s}, {u"status"_s, 500}})
                  .status,
              200);
    openInLook();
    ASSERT_TRUE(has(u"capture-unavailable"_s));
    render(u"capture-unavailable"_s + suffix());
}

TEST_P(CaptureRender, ReviewWithDuplicatesAndLooksWanted)
{
    consent();
    openInLook();
    QJsonObject doubtful{
        {u"title"_s, u"저녁 약속"_s}, {u"date"_s, u"2025-5-6"_s},         {u"time"_s, u"19:00"_s},
        {u"needs_check"_s, true},     {u"evidence"_s, u"6일 7시 어때"_s}, {u"check_reason"_s, u"시간이 흐릿해요"_s}};
    // Four degrees of detail: a date alone, a time and a place too, a doubtful reading with its
    // reason, and a title without a date.
    review({QJsonObject{{u"title"_s, u"팀 회의"_s}, {u"date"_s, u"2025-5-5"_s}},
            QJsonObject{{u"title"_s, u"점심"_s},
                        {u"date"_s, u"2025-5-5"_s},
                        {u"time"_s, u"12:30"_s},
                        {u"place"_s, u"성수 카페"_s}},
            doubtful, QJsonObject{{u"title"_s, u"언젠가 여행"_s}}});
    render(u"capture-review"_s + suffix());
}

// Only y moves the box. With a height of 0.12, a box at 0.1 ends at 0.22, clear of the next one at
// 0.4.
[[nodiscard]] QJsonObject boxedAt(const QString &title, const QString &time, double y)
{
    return {{u"title"_s, title},
            {u"date"_s, u"2025-5-6"_s},
            {u"time"_s, time},
            {u"box"_s, QJsonObject{{u"x"_s, 0.08}, {u"y"_s, y}, {u"w"_s, 0.8}, {u"h"_s, 0.12}}}};
}

// The wide layout's pictures with the found events boxed on them, one highlighted; the narrow
// window shows the narrow review instead.
TEST_P(CaptureRender, ReviewWithMarkers)
{
    consent();
    openInLook();
    // One inner list for each picture: two events on the first, one on the second.
    reviewEach({{boxedAt(u"점심"_s, u"12:30"_s, 0.1), boxedAt(u"스터디"_s, u"15:00"_s, 0.4)},
                {boxedAt(u"저녁 약속"_s, u"19:00"_s, 0.3)}});
    capture().highlight(1);
    settle();
    render(u"capture-review-markers"_s + suffix());
}

// Texts at their longest: a title and a place as long as a screenshot may hold, the reason and
// the words it was read from, and the longest theme name among the colours.
TEST_P(CaptureRender, ReviewWithTheLongestTexts)
{
    consent();
    // The theme is stored before the tab opens, so its long name is there when the review is
    // built.
    store->themes().update([](QList<EventTheme> &themes) {
        themes.append({.id = u"theme-long"_s, .name = test::longTexts::themeName, .colorValue = 0xFF5B8DEF});
    });
    openInLook();
    QJsonObject doubtful = boxedAt(test::longTexts::title, u"19:00"_s, 0.2);
    doubtful.insert(u"place"_s, test::longTexts::title);
    doubtful.insert(u"needs_check"_s, true);
    doubtful.insert(u"evidence"_s, test::longTexts::entryMemo());
    doubtful.insert(u"check_reason"_s, test::longTexts::title);
    review({doubtful, boxedAt(test::longTexts::unbrokenTitle, u"09:00"_s, 0.5)});
    render(u"capture-review-long"_s + suffix());

    const QWidget *card = find(u"candidate-"_s + vm().items[0].candidate.id);
    ASSERT_NE(card, nullptr);
    const QWidget *list = find(u"capture-review-list"_s);
    EXPECT_LE(card->width(), list->width()) << "the longest title does not widen the list";
    // Only the narrow looks must cut the title; a wider window may have room for all of it.
    if (GetParam().size.width() < 800) {
        bool titleCut = false;
        for (const TextView *text : card->findChildren<TextView *>())
            titleCut = titleCut || (text->text() == test::longTexts::title && text->isCut());
        EXPECT_TRUE(titleCut) << "the title is cut with an ellipsis";
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CaptureRender, test::everyRenderLook());

} // namespace
} // namespace velto
