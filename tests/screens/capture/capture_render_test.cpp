#include "capture_screen_fixture.h"
#include "support/gui/render_look.h"
#include "support/local_backend.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The capture tab in each look, wide and narrow, for a person to look at.
class CaptureRender : public test::CaptureScreenTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    [[nodiscard]] QString suffix() const { return GetParam().suffix(); }
    void openInLook() { open(GetParam().size, themeFor(GetParam())); }
};

TEST_P(CaptureRender, Consent)
{
    openInLook();
    ASSERT_TRUE(has(u"capture-consent"_s));
    render(u"capture-consent"_s + suffix());
}

TEST_P(CaptureRender, HomeWithThreePictures)
{
    consent();
    openInLook();
    render(u"capture-home-empty"_s + suffix());
    hold(3);
    ASSERT_TRUE(has(u"capture-preview-2"_s));
    render(u"capture-home-3"_s + suffix());
}

TEST_P(CaptureRender, Analysing)
{
    consent();
    openInLook();
    hold(2);
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"delays"_s, {{u"path"_s, u"/functions/v1/hyper-handler"_s}, {u"ms"_s, 3000}})
                  .status,
              200);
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
    const int limit = vm().status->dailyLimit;
    hold(limit);
    for (int i = 0; i < limit; ++i)
        queueEvents({QJsonObject{{u"title"_s, u"회의"_s}, {u"date"_s, u"2025-5-5"_s}}});
    controller().startAnalysis();
    ASSERT_TRUE(settleUntil([&] { return vm().phase == CapturePhase::review && !vm().busy; }));
    controller().reset();
    ASSERT_TRUE(settleUntil([&] { return vm().status && vm().status->used == limit; }));
    render(u"capture-exhausted"_s + suffix());
}

TEST_P(CaptureRender, Unavailable)
{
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
    review({QJsonObject{{u"title"_s, u"팀 회의"_s}, {u"date"_s, u"2025-5-5"_s}},
            QJsonObject{{u"title"_s, u"점심"_s},
                        {u"date"_s, u"2025-5-5"_s},
                        {u"time"_s, u"12:30"_s},
                        {u"place"_s, u"성수 카페"_s}},
            doubtful, QJsonObject{{u"title"_s, u"언젠가 여행"_s}}});
    render(u"capture-review"_s + suffix());
}

INSTANTIATE_TEST_SUITE_P(Looks, CaptureRender, test::everyRenderLook());

} // namespace
} // namespace velto
